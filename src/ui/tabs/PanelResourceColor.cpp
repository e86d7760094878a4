/*
 * Edits the selected element's colour through the chooser, the transparency box and the swatch of
 * the previous colour, which all lead to changeColor. That method updates the widgets, stores the
 * colour without undo and records the undo event itself, so that it can name the colour from
 * before a drag as the old one. In the other direction, notifyChangeList copies the element's
 * colour into the widgets. Both hold m_eventBreak meanwhile, so the chooser's answering signal is
 * not taken for a new pick.
 */
#include "ui/tabs/PanelResourceColor.h"

#include "theme/UndoManager.h"
#include "theme/elements/Color.h"
#include "ui/tabs/ColorChooser.h"
#include "ui/widgets/JColorBox.h"
#include "ui/widgets/WidgetTools.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>

namespace vendrel::ui {

using base::Localization;

namespace {

// QColor's comparison also looks at the colour model and at 16-bit components, so red held as HSV
// differs from red held as RGB. The trip through rgba() gives 8-bit RGB, which makes the test for
// equality in changeColor meaningful.
QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return QColor::fromRgba(color.rgba());
}

} // namespace

PanelResourceColor::PanelResourceColor()
    : PanelThemeElement("PanelResourceColor", Lists::AllAndByPreview),
      m_scroller(scrolling(new QWidget)),
      m_previewRow(new QGroupBox),
      m_previousLabel(plainLabel()),
      m_newLabel(plainLabel()),
      m_previousColor(new JColorBox),
      m_newColor(new JColorBox),
      m_transparent(new QCheckBox)
{
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_previousColor->setObjectName("jPanelColor");
    m_previousColor->setCursor(Qt::PointingHandCursor);

    auto* row = new QHBoxLayout(m_previewRow);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(5);
    for (const auto& [label, box] :
         {std::pair(m_previousLabel, m_previousColor), std::pair(m_newLabel, m_newColor)}) {
        box->setSideLength(20);
        row->addStretch();
        row->addWidget(label);
        row->addWidget(box);
    }
    row->addStretch();
    row->addWidget(m_transparent);
    row->addStretch();

    controls().setContentsMargins(5, 5, 5, 3);
    controls().setSpacing(2);
    controls().addWidget(m_scroller, 1);
    controls().addWidget(m_previewRow);
    controls().addStretch();

    // The clicked signal comes from the user and not from setChecked, so showColor does not
    // trigger it. The box for the new colour keeps its RGB part at alpha 0, so unticking brings
    // the former colour back.
    connect(m_transparent, &QCheckBox::clicked, this,
            [this](bool ticked) { changeColor(m_newColor->getColor(), ticked); });
    // In effect this swaps the two boxes: with red before and blue now, a click makes red the new
    // colour and blue the previous one.
    connect(m_previousColor, &JColorBox::clicked, this,
            [this] { changeColor(m_previousColor->getColor(), false); });
    PanelResourceColor::currentLocaleChanged();
}

void PanelResourceColor::currentLocaleChanged()
{
    m_previewRow->setTitle(Localization::get("PanelResourceColor.PreviewBorderTitle"));
    m_previousLabel->setText(Localization::get("PanelResourceColor.PreviousColor"));
    m_newLabel->setText(Localization::get("PanelResourceColor.NewColor"));
    m_transparent->setText(Localization::get("Transparent"));
    PanelThemeElement::currentLocaleChanged();
}

// The chooser is the costliest widget of the window, so it waits until it is first seen.
void PanelResourceColor::showEvent(QShowEvent* event)
{
    if (!m_chooser)
        createChooser();
    PanelThemeElement::showEvent(event);
}

void PanelResourceColor::createChooser()
{
    m_chooser = new ColorChooser;
    // Set before the signals are connected, so that the starting colour does not count as a pick.
    m_chooser->setCurrentColor(m_newColor->getColor());
    tightLayout<QVBoxLayout>(m_scroller->widget())->addWidget(m_chooser, 0, Qt::AlignTop | Qt::AlignHCenter);
    m_chooser->show();
    fitChooser();
    connect(m_chooser, &ColorChooser::currentColorChanged, this,
            [this](const QColor& color) { changeColor(color, false); });
    connect(m_chooser, &ColorChooser::dragEnded, this, [this] { m_colorBeforeDrag.reset(); });
    // Queued so that the chooser is not rearranged from within its own resize event.
    connect(m_chooser, &ColorChooser::resized, this, &PanelResourceColor::fitChooser, Qt::QueuedConnection);
}

void PanelResourceColor::resizeEvent(QResizeEvent* event)
{
    PanelThemeElement::resizeEvent(event);
    fitChooser();
}

void PanelResourceColor::fitChooser()
{
    constexpr int roomForLists = 400;
    if (!m_chooser)
        return;
    // Comes before the size hints are read, as they depend on the arrangement. A tab 1000 pixels
    // wide offers the chooser 600.
    m_chooser->arrangeFor(width() - roomForLists);
    // Leaves room for the vertical scroll bar, which would otherwise cover part of the chooser
    // with no way to scroll sideways.
    m_scroller->setFixedWidth(m_chooser->sizeHint().width()
                              + m_scroller->verticalScrollBar()->sizeHint().width());
    m_scroller->setMaximumHeight(m_chooser->sizeHint().height());
}

theme::Color* PanelResourceColor::selectedColor() const
{
    return dynamic_cast<theme::Color*>(getSelectedThemeElement());
}

void PanelResourceColor::notifyChangeList()
{
    if (m_eventBreak || !selectedColor())
        return;
    const QScopedValueRollback eventBreak(m_eventBreak, true);
    // Without this, the next pick could record the colour of the element selected before as its
    // old value.
    m_colorBeforeDrag.reset();
    showColor(selectedColor()->getColor());
    m_previousColor->setColor(m_newColor->getColor());
}

void PanelResourceColor::showColor(const QColor& color)
{
    const bool transparent = color.alpha() == 0;
    m_transparent->setChecked(transparent);
    // Any alpha other than 0 is shown as fully opaque, so 128 appears as 255.
    m_newColor->setColor(withAlpha(color, transparent ? 0 : 255));
    // Setting the colour that it already has would move the chooser's hue for a grey.
    if (m_chooser && m_chooser->currentColor().rgb() != color.rgb())
        m_chooser->setCurrentColor(QColor(color.rgb()));
}

void PanelResourceColor::changeColor(const QColor& rgb, bool transparent)
{
    theme::Color* element = selectedColor();
    if (m_eventBreak || !element)
        return;
    const QScopedValueRollback eventBreak(m_eventBreak, true);

    const QColor color = withAlpha(rgb, transparent ? 0 : theme::Color::opaqueAlpha);
    // Throughout a drag this stays the colour from its start: going from red over orange to yellow
    // records red to orange, then red to yellow.
    const QColor old = m_colorBeforeDrag.value_or(element->getColor());
    // Has to precede showColor, which overwrites the new colour. Later steps of a drag leave the
    // previous colour alone.
    if (!m_colorBeforeDrag)
        m_previousColor->setColor(m_newColor->getColor());
    if (m_chooser && m_chooser->isDragging())
        m_colorBeforeDrag = old;
    showColor(color);

    if (color == element->getColor())
        return;
    element->setWithoutUndo(color);
    theme::UndoManager::getInstance().recordEvent(*element, old, color);
    updateResourceSelected();
}

} // namespace vendrel::ui
