/*
 * Shows one of the theme's drawings at a time, redraws it on a timer and keeps it in step with the
 * chooser and the shared selection. Entries of m_drawings and of the chooser share their index,
 * and setSkin is where a drawing is switched and announced. When an element is selected or changes
 * its value, the view moves to a drawing that contains it, unless the shown one already does or
 * holdDrawingDuring is in force.
 */
#include "ui/display/PanelViewerSVG.h"

#include <QComboBox>
#include <QScopedValueRollback>

namespace vendrel::ui {

using drawing::ElementSVG;
using namespace std::chrono_literals;

PanelViewerSVG::PanelViewerSVG(QComboBox& chooser, QWidget* parent)
    : SVGComponent(Role::Interactive, parent), m_chooser(chooser)
{
    m_animation.setInterval(200ms);
    connect(&m_animation, &QTimer::timeout, this, &SVGComponent::updateDrawSVG);
    // activated is emitted for choices by the user only, so the setCurrentIndex calls in this
    // class do not come back through this slot.
    connect(&chooser, &QComboBox::activated, this, &PanelViewerSVG::showChosenDrawing);
    SelectionController::getInstance().addResourceSelectionListener(this);
    SelectionController::getInstance().addSVGPreviewSelectionListener(this);
}

void PanelViewerSVG::linkView(theme::Theme& theme)
{
    unlinkView();
    m_theme = &theme;
    theme::DisplayBinding binding(theme);
    binding.loadPreviewSVG();
    m_drawings = binding.drawings();
    // The drawings and the chooser have to be filled before setSkin(0) picks from them.
    loadJComboBox();
    theme.addThemeEventListener(this);
    setSkin(0);
}

void PanelViewerSVG::unlinkView()
{
    if (m_theme)
        std::exchange(m_theme, nullptr)->removeThemeEventListener(this);
    m_animation.stop();
    m_drawings.clear();
    m_chooser.clear();
    setElementSVG(nullptr);
}

void PanelViewerSVG::loadJComboBox()
{
    // Clearing the chooser resets its index to -1, so the index is read first. This keeps the
    // choice when a change of language renames the entries.
    const int shown = std::max(m_chooser.currentIndex(), 0);
    m_chooser.clear();
    for (const auto& drawing : m_drawings)
        m_chooser.addItem(base::Localization::get(drawing->getName()));
    m_chooser.setCurrentIndex(shown);
}

void PanelViewerSVG::currentLocaleChanged()
{
    loadJComboBox();
}

void PanelViewerSVG::setSkin(int index)
{
    // Takes in the -1 of findDrawing as well: when no drawing matches, the shown one stays.
    if (index < 0 || index >= std::ssize(m_drawings))
        return;
    m_drawings[index]->setSelectedResourceId(std::nullopt);
    setElementSVG(m_drawings[index]);
    m_chooser.setCurrentIndex(index);
    // Announced only after the drawing is set, because listeners read its name from the preview.
    // selectedSVGPreviewChanged finds its own name here and does not switch again.
    SelectionController::getInstance().setSVGPreview(this);
    m_animation.start();
}

void PanelViewerSVG::showChosenDrawing(int index)
{
    if (getElementSVG())
        getElementSVG()->setSelectedResourceId(std::nullopt);
    // The drawing that is shown stays announced.
    if (index >= 0 && index < std::ssize(m_drawings) && m_drawings[index] != getElementSVG())
        setSkin(index);
    // Choosing the shown drawing again skips setSkin, so this redraw makes the cleared selection
    // visible.
    updateDrawSVG();
}

int PanelViewerSVG::findDrawing(const std::function<bool(const ElementSVG&)>& matches) const
{
    const auto found =
        std::ranges::find_if(m_drawings, [&](const auto& drawing) { return matches(*drawing); });
    return found == m_drawings.end() ? -1 : static_cast<int>(found - m_drawings.begin());
}

bool PanelViewerSVG::isPreviewAll(const QString& id) const
{
    return findDrawing([&](const ElementSVG& drawing) { return verifyPreviewId(drawing, id); }) >= 0;
}

void PanelViewerSVG::holdDrawingDuring(const std::function<void()>& change)
{
    // The earlier value comes back on leaving, also after an exception, so calls can be nested.
    const QScopedValueRollback holding(m_holdsDrawing, true);
    change();
}

void PanelViewerSVG::setVerifyPreviewAll(const QString& id)
{
    // The shown drawing has precedence. If drawings 0 and 2 contain the id, the view stays on 2
    // when 2 is shown, but goes from 1 to 0.
    if (!m_holdsDrawing && getElementSVG() && !verifyPreviewId(*getElementSVG(), id))
        setSkin(findDrawing([&](const ElementSVG& drawing) { return verifyPreviewId(drawing, id); }));
}

void PanelViewerSVG::setSelectedResourceId(const QString& id)
{
    SVGComponent::setSelectedResourceId(id);
    if (m_theme)
        SelectionController::getInstance().setSelectedResource(*m_theme, id);
}

void PanelViewerSVG::selectedResourceChanged(theme::Theme& /*theme*/, theme::ThemeElement& element)
{
    // The switch comes first, since setSkin clears the selected id of the drawing it shows. The
    // base class method is then called because the one here would announce the selection again.
    setVerifyPreviewAll(element.getKey());
    SVGComponent::setSelectedResourceId(element.getKey());
    updateDrawSVG();
}

void PanelViewerSVG::selectedSVGPreviewChanged(SVGComponent& preview, const QStringList& /*ids*/)
{
    const QString name = preview.getElementSVG()->getName();
    if (getElementSVG() && getElementSVG()->getName() != name)
        setSkin(findDrawing([&](const ElementSVG& drawing) { return drawing.getName() == name; }));
}

void PanelViewerSVG::themeElementValueChanged(theme::Theme& theme, theme::ThemeElement& element)
{
    // If the binding reports false for the element, the view neither switches nor redraws.
    if (!theme::DisplayBinding(theme).setPreview(element))
        return;
    setVerifyPreviewAll(element.getKey());
    updateDrawSVG();
}

} // namespace vendrel::ui
