#pragma once

#include "base/Localization.h"
#include "ui/selection/ThemeLinkInterface.h"
#include "ui/widgets/Panels.h"

class QTabWidget;

namespace vendrel::ui {

class PanelThemeMessageList;

/// The report tab: errors, conflicts, the conflicts of the shown preview, and ignored conflicts.
class PanelThemeReport : public JLighterPanel, public ThemeLinkInterface, base::Localized {
public:
    PanelThemeReport();

    void linkView(theme::Theme& theme) override;
    void unlinkView() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void currentLocaleChanged() override;
    PanelThemeMessageList* addList(PanelThemeMessageList* list, const QString& titleKey);

    QTabWidget* m_tabs;
    std::vector<PanelThemeMessageList*> m_lists; ///< Each is named by the key of its title.
};

} // namespace vendrel::ui
