#pragma once

#include "base/Localization.h"
#include "ui/widgets/JFramedPanel.h"

class QButtonGroup;
class QLabel;
class QSlider;

namespace vendrel::ui {

/// One tab of the preferences dialog. Nothing is stored before saveSettings().
class PanelSettings : public JFramedPanel, base::Localized {
public:
    /// Loads the values in force into the controls.
    virtual void doShow() = 0;
    virtual void saveSettings() = 0;

protected:
    PanelSettings();

    /// Where the controls go; they scroll when they do not fit.
    [[nodiscard]] QVBoxLayout& contentPanel() const { return *m_content; }

private:
    QVBoxLayout* m_content;
};

/// Offers the languages that "locales.txt" lists.
class PanelLanguage : public PanelSettings {
public:
    PanelLanguage();

    [[nodiscard]] int getNumOfLanguages() const { return static_cast<int>(m_locales.size()); }

    void doShow() override;

    /// With no language picked, the editor changes to English.
    void saveSettings() override;

private:
    void currentLocaleChanged() override;

    std::vector<base::Locale> m_locales;
    QButtonGroup* m_buttons; ///< A button's id is the index of its locale.
};

/// Sets how strict the next contrast check is.
class PanelContrastCheckSetting : public PanelSettings {
public:
    PanelContrastCheckSetting();

    void doShow() override;
    void saveSettings() override;

private:
    void currentLocaleChanged() override;

    QSlider* m_slider;
    QLabel* m_none;
    QLabel* m_medium;
    QLabel* m_strict;
};

} // namespace vendrel::ui
