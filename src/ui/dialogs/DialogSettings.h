#pragma once

#include "base/Localization.h"

#include <QDialog>

class QTabWidget;

namespace vendrel::ui {

class PanelSettings;

/// The preferences: the language and the strictness of the contrast check.
class DialogSettings : public QDialog, base::Localized {
public:
    explicit DialogSettings(QWidget* owner);

    /// Each showing starts from the values in force.
    void setVisible(bool visible) override;

private:
    void currentLocaleChanged() override;
    void saveSettings();

    QTabWidget* m_tabs;
    PanelSettings* m_language;
    PanelSettings* m_contrast;
    QPushButton* m_apply;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace vendrel::ui
