/*
 * Holds the two tabs of the preferences: a radio button for each listed language, and a slider for
 * the contrast check. The base class supplies a scrolling column that each constructor fills.
 * doShow() copies the stored value into the controls and saveSettings() copies it back, so moving
 * a control alone changes nothing. Texts are set in currentLocaleChanged(), which the constructors
 * also call.
 */
#include "ui/dialogs/PanelSettings.h"

#include "base/Installation.h"
#include "base/Text.h"
#include "io/Files.h"
#include "theme/contrast/ContrastCheck.h"
#include "ui/widgets/WidgetTools.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>

namespace vendrel::ui {

using base::Locale;
using base::Localization;
using theme::ContrastCheck;

namespace {

std::vector<Locale> readLocales()
{
    std::vector<Locale> locales;
    base::printingFailures([&] {
        for (const QString& line :
             base::trimmedLines(io::readFile(base::Installation::pathOf("/locales.txt")))) {
            // "en_US" gives "en" and "US". The character between them is not looked at, and
            // shorter lines are skipped.
            if (line.size() >= 5)
                locales.push_back({line.left(2).toLower(), line.mid(3, 2).toUpper()});
        }
    });
    return locales;
}

} // namespace

// The layout is created on a new widget, which the constructor then finds again through
// parentWidget() and puts into the scroll area.
PanelSettings::PanelSettings() : m_content(new QVBoxLayout(new QWidget))
{
    m_content->setContentsMargins(10, 10, 10, 10);
    body().addWidget(scrolling(m_content->parentWidget()));
}

PanelLanguage::PanelLanguage() : m_locales(readLocales()), m_buttons(new QButtonGroup(this))
{
    for (int index = 0; index < getNumOfLanguages(); ++index) {
        auto* button = new QRadioButton;
        m_buttons->addButton(button, index);
        contentPanel().addWidget(button);
    }
    contentPanel().addStretch();
    PanelLanguage::currentLocaleChanged();
}

void PanelLanguage::currentLocaleChanged()
{
    setFrameTitle(Localization::get("PanelLanguage.title"));
    const Locale current = Localization::currentLocale();
    // An exclusive group could not show a language that is not listed.
    m_buttons->setExclusive(false);
    // The buttons were given the ids 0, 1 and so on in the order of m_locales, so one index serves
    // both.
    for (int index = 0; index < getNumOfLanguages(); ++index) {
        m_buttons->button(index)->setText(m_locales[index].displayName(current));
        m_buttons->button(index)->setChecked(m_locales[index] == current);
    }
    // From here a click unchecks the other buttons again. If the current locale is not listed, no
    // button is checked.
    m_buttons->setExclusive(true);
}

void PanelLanguage::doShow()
{
    // Marking the current locale again also drops a pick that was not saved.
    currentLocaleChanged();
}

void PanelLanguage::saveSettings()
{
    const int picked = m_buttons->checkedId();
    // checkedId() is -1 when no button is checked, which must not be used as an index.
    Localization::changeLocale(picked < 0 ? Locale{"en", ""} : m_locales[picked]);
}

PanelContrastCheckSetting::PanelContrastCheckSetting()
    : m_slider(new QSlider(Qt::Horizontal)),
      m_none(plainLabel()),
      m_medium(plainLabel()),
      m_strict(plainLabel())
{
    // Each slider position is one level, from 0 to the strictest.
    m_slider->setRange(0, ContrastCheck::strictestLevel);
    m_slider->setPageStep(1);
    m_slider->setTickInterval(1);
    m_slider->setTickPosition(QSlider::TicksBelow);

    auto* labels = new QHBoxLayout;
    // Equal stretches with left, centre and right alignment place the labels under the start, the
    // middle and the end of the slider.
    labels->addWidget(m_none, 1, Qt::AlignLeft);
    labels->addWidget(m_medium, 1, Qt::AlignHCenter);
    labels->addWidget(m_strict, 1, Qt::AlignRight);
    contentPanel().addSpacing(20);
    contentPanel().addWidget(m_slider);
    contentPanel().addLayout(labels);
    contentPanel().addStretch();
    PanelContrastCheckSetting::currentLocaleChanged();
}

void PanelContrastCheckSetting::currentLocaleChanged()
{
    setFrameTitle(Localization::get("PanelContrastCheckSetting.title"));
    m_none->setText(Localization::get("PanelContrastCheckSetting.level_none"));
    m_medium->setText(Localization::get("PanelContrastCheckSetting.level_medium"));
    m_strict->setText(Localization::get("PanelContrastCheckSetting.level_strict"));
    m_slider->setToolTip(Localization::get("PanelContrastCheckSetting.slider_tooltip"));
}

void PanelContrastCheckSetting::doShow()
{
    // The check stores a score while the slider counts levels, so the value is converted here and
    // back in saveSettings().
    m_slider->setValue(ContrastCheck::levelOfScore(ContrastCheck::getContrastCuttingScore()));
}

void PanelContrastCheckSetting::saveSettings()
{
    ContrastCheck::setContrastCuttingScore(ContrastCheck::scoreOfLevel(m_slider->value()));
}

} // namespace vendrel::ui
