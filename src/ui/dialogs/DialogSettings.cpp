/*
 * Shows the language and contrast panels as two tabs above the Apply, OK and Cancel buttons. The
 * panels hold the edited values: setVisible() has them load the stored ones, and saveSettings()
 * has them write theirs back. Cancel closes the dialog without saving, so the next showing
 * discards what was changed.
 */
#include "ui/dialogs/DialogSettings.h"

#include "ui/dialogs/PanelSettings.h"
#include "ui/widgets/JFlatTabbedPane.h"
#include "ui/widgets/WidgetTools.h"

#include <QPushButton>

namespace vendrel::ui {

using base::Localization;

DialogSettings::DialogSettings(QWidget* owner)
    : QDialog(owner),
      m_tabs(new JFlatTabbedPane),
      m_language(new PanelLanguage),
      m_contrast(new PanelContrastCheckSetting),
      m_apply(new QPushButton),
      m_ok(new QPushButton),
      m_cancel(new QPushButton)
{
    m_tabs->addTab(m_language, {});
    m_tabs->addTab(m_contrast, {});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_apply);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    m_ok->setDefault(true);

    connect(m_apply, &QPushButton::clicked, this, &DialogSettings::saveSettings);
    // Slots run in the order they were connected, so OK saves the settings before accept() closes
    // the dialog.
    connect(m_ok, &QPushButton::clicked, this, &DialogSettings::saveSettings);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    DialogSettings::currentLocaleChanged();
    CenterWindow::Center(*this);
}

void DialogSettings::currentLocaleChanged()
{
    setWindowTitle(Localization::get("DialogSettings.title"));
    // The indexes follow the order of the addTab() calls in the constructor.
    m_tabs->setTabText(0, Localization::get("DialogSettings.language_tab"));
    m_tabs->setTabText(1, Localization::get("DialogSettings.contrast_tab"));
    m_ok->setText(Localization::get("DialogSettings.button_ok"));
    m_cancel->setText(Localization::get("DialogSettings.button_cancel"));
    m_apply->setText(Localization::get("DialogSettings.button_apply"));
    equalizeSizes({m_apply, m_ok, m_cancel});
    // Texts of another language can need more room, so the fixed size is worked out again after
    // they are set and the buttons equalized.
    setFixedSize(layout()->totalMinimumSize().expandedTo({280, 300}));
}

void DialogSettings::setVisible(bool visible)
{
    // show(), exec() and hiding all come through here. The panels are loaded before the window
    // appears, and hiding leaves them alone.
    if (visible) {
        m_contrast->doShow();
        m_language->doShow();
    }
    QDialog::setVisible(visible);
}

void DialogSettings::saveSettings()
{
    m_language->saveSettings();
    m_contrast->saveSettings();
}

} // namespace vendrel::ui
