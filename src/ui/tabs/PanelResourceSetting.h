#pragma once

#include "ui/tabs/PanelThemeElement.h"

class QButtonGroup;

namespace vendrel::ui {

/// The settings tab: one radio button for each value that the selected setting allows.
class PanelResourceSetting : public PanelThemeElement {
public:
    PanelResourceSetting();

    void currentLocaleChanged() override;

protected:
    void notifyChangeList() override;

private:
    [[nodiscard]] theme::Setting* selectedSetting() const;

    QVBoxLayout* m_optionsBox;
    QButtonGroup* m_options; ///< A button's id is the index of its value.
};

} // namespace vendrel::ui
