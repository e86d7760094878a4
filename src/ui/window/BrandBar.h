#pragma once

#include "base/Localization.h"
#include "ui/selection/ThemeLinkInterface.h"

#include <QWidget>

class QLabel;

namespace vendrel::theme {
class MobileGroup;
}

namespace vendrel::ui {

/// The white bar with the phone maker's logo and the open theme's phone group.
class BrandBar : public QWidget, public ThemeLinkInterface, base::Localized {
public:
    explicit BrandBar(QWidget* parent = nullptr);

    void linkView(theme::Theme& theme) override;
    void unlinkView() override;

private:
    void currentLocaleChanged() override;

    QLabel* m_groupName;
    QLabel* m_groupIcon;
    const theme::MobileGroup* m_group = nullptr;
};

} // namespace vendrel::ui
