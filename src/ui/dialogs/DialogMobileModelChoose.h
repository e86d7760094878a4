#pragma once

#include "base/Localization.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QScrollArea;

namespace vendrel::theme {
class MobileGroup;
}

namespace vendrel::ui {

class JFramedPanel;

/// Asks which phone group a new theme is for. The catalogue is read when it is first shown.
class DialogMobileModelChoose : public QDialog, base::Localized {
public:
    explicit DialogMobileModelChoose(QWidget* owner);

    /// Null unless the user confirms a group. The pick stays for the next time.
    [[nodiscard]] theme::MobileGroup* choose();

private:
    void currentLocaleChanged() override;
    void loadSupportedMobiles();
    void updateScreen();
    [[nodiscard]] theme::MobileGroup* getMobileGroup() const;

    JFramedPanel* m_groupFrame;
    JFramedPanel* m_modelsFrame;
    QScrollArea* m_groupList;
    QLabel* m_description;
    QScrollArea* m_modelPictures;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QButtonGroup* m_buttons; ///< A button's id is the index of its group.
    std::vector<theme::MobileGroup*> m_groups;
};

} // namespace vendrel::ui
