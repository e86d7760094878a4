/*
 * Offers the allowed values of the selected setting as radio buttons, each with its value's index
 * as group id. A click passes the value at that index to the setting, while notifyChangeList
 * matches the number, texts and ticks of the buttons to the setting. A change of language takes
 * the same route to reword them.
 */
#include "ui/tabs/PanelResourceSetting.h"

#include "theme/elements/Setting.h"
#include "ui/widgets/WidgetTools.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace vendrel::ui {

PanelResourceSetting::PanelResourceSetting()
    : PanelThemeElement("PanelResourceSetting", Lists::All),
      m_optionsBox(new QVBoxLayout),
      m_options(new QButtonGroup(this))
{
    m_optionsBox->setSpacing(4);
    controls().addLayout(m_optionsBox);
    controls().addStretch();
    // Ticking a button from code does not emit idClicked, so a refresh never writes to the
    // setting.
    connect(m_options, &QButtonGroup::idClicked, this,
            [this](int index) { selectedSetting()->set(selectedSetting()->getAllowedValues().at(index)); });
    PanelThemeElement::currentLocaleChanged();
}

theme::Setting* PanelResourceSetting::selectedSetting() const
{
    return dynamic_cast<theme::Setting*>(getSelectedThemeElement());
}

void PanelResourceSetting::currentLocaleChanged()
{
    notifyChangeList();
    PanelThemeElement::currentLocaleChanged();
}

// The buttons are reused, since this also runs inside the handler of the one that was clicked.
void PanelResourceSetting::notifyChangeList()
{
    const theme::Setting* setting = selectedSetting();
    const QStringList values = setting ? setting->getAllowedValues() : QStringList();
    // Trimming from the end keeps ids equal to positions: going from 5 values to 3 deletes ids 4
    // and 3. A deleted button leaves the layout, which lowers the count.
    while (m_optionsBox->count() > values.size())
        delete m_options->button(m_optionsBox->count() - 1);
    while (m_optionsBox->count() < values.size()) {
        auto* button = new QRadioButton;
        // The count is read before the button joins the layout, so it is the button's own
        // position.
        m_options->addButton(button, m_optionsBox->count());
        m_optionsBox->addWidget(button);
    }

    // An exclusive group could not show a value that is none of the allowed ones.
    m_options->setExclusive(false);
    // Without a setting there are no values, so the loop body never meets a null pointer.
    for (int index = 0; index < values.size(); ++index) {
        m_options->button(index)->setText(withoutMnemonic(base::Localization::get(values[index])));
        m_options->button(index)->setChecked(index == setting->getCurrentValueIndex());
    }
    m_options->setExclusive(true);
}

} // namespace vendrel::ui
