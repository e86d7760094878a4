/*
 * Shows the summary of the linked theme as a form and writes edits back while they are typed.
 * linkView builds one row for each summary field, and a row's index in m_rows is the field's
 * index, which the other methods rely on. Text goes from an editor through write into the summary;
 * a change made elsewhere arrives in themeElementValueChanged and reaches the editor through
 * showField. Both directions share m_blockEvent, which keeps one from setting off the other.
 */
#include "ui/tabs/PanelResourceSummary.h"

#include "base/Debug.h"
#include "base/Text.h"
#include "theme/UndoManager.h"
#include "theme/elements/Summary.h"
#include "ui/widgets/JFramedPanel.h"
#include "ui/widgets/WidgetTools.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>

namespace vendrel::ui {

using base::Localization;
using theme::Summary;
using theme::SummaryField;

namespace {

enum class Place { Hidden, Full, Left, Right, MultiLine };

/// The form for the usual twelve fields; any other summary gets a full row for each.
Place placeOf(int index, int fieldCount)
{
    using enum Place;
    // With exactly twelve fields, 4 and 5 share a line, as do 6 and 7, while 0 and 10 are hidden
    // and 11 gets the multi-line editor. With eleven or thirteen, each field is Full and none is
    // hidden.
    constexpr std::array form{Hidden, Full,  Full, Full, Left,   Right,
                              Left,   Right, Full, Full, Hidden, MultiLine};
    return fieldCount == std::ssize(form) ? form[index] : Full;
}

} // namespace

PanelResourceSummary::PanelResourceSummary()
    : m_frame(new JFramedPanel), m_scrollArea(scrolling(new QWidget)), m_clearButton(new QPushButton)
{
    setObjectName("PanelResourceSummary");
    setContentsMargins({});
    tightLayout<QVBoxLayout>(this)->addWidget(m_frame);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(6, 0, 6, 4);
    buttonRow->addWidget(m_clearButton, 0, Qt::AlignRight);
    m_frame->body().addWidget(m_scrollArea, 1);
    m_frame->body().addLayout(buttonRow);

    connect(m_clearButton, &QPushButton::clicked, this, &PanelResourceSummary::clearAll);
    SelectionController::getInstance().addResourceSelectionListener(this);
    // m_rows is still empty here, so this sets the title and the button text without reading
    // m_theme, which is null.
    PanelResourceSummary::currentLocaleChanged();
}

void PanelResourceSummary::linkView(theme::Theme& theme)
{
    const base::Stopwatch stopwatch;
    base::Debug::println("|\t|\t|\t| Start  \tLinking PanelResourceSummary");
    unlinkView();
    m_theme = &theme;
    theme.addThemeEventListener(this);
    initView();
    theme.getSummary().isCorrect();
    base::Debug::println("|\t|\t|\t| Finish \tLinking PanelResourceSummary " + stopwatch.seconds());
}

void PanelResourceSummary::unlinkView()
{
    if (m_theme)
        std::exchange(m_theme, nullptr)->removeThemeEventListener(this);
    // The rows point into the form, so they go first. takeWidget hands the form to the caller, who
    // has to delete it.
    m_rows.clear();
    delete m_scrollArea->takeWidget();
}

void PanelResourceSummary::initView()
{
    const Summary& summary = m_theme->getSummary();
    auto* form = new QWidget;
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(6, 6, 6, 4);
    grid->setVerticalSpacing(4);
    int line = -1;
    for (int index = 0; index < summary.SIZE(); ++index) {
        const Place place = placeOf(index, summary.SIZE());
        const auto [label, editor] =
            m_rows.emplace_back(plainLabel(), createEditor(index, place == Place::MultiLine));
        label->setFont(summary.isMandatory(index) ? boldOf(font()) : font());
        label->setBuddy(editor);

        showField(index);
        // A hidden field keeps its row so that the indexes still match. No layout adopts its
        // widgets, so the form becomes their parent here, and without hide they would appear
        // together with it.
        if (place == Place::Hidden) {
            label->setParent(form);
            editor->setParent(form);
            label->hide();
            editor->hide();
            continue;
        }

        const int column = place == Place::Right ? 2 : 0;
        line += place == Place::Right ? 0 : 1;
        grid->addWidget(label, line, column, place == Place::MultiLine ? Qt::AlignTop : Qt::Alignment());
        grid->addWidget(editor, line, column + 1, 1, place == Place::Left || place == Place::Right ? 1 : 3);
    }
    grid->setRowStretch(std::max(line, 0), 1);
    currentLocaleChanged();
    m_scrollArea->setWidget(form);
    // Has to follow setWidget, which switches the filling on.
    form->setAutoFillBackground(false);
}

QWidget* PanelResourceSummary::createEditor(int index, bool multiLine)
{
    const Summary& summary = m_theme->getSummary();
    QWidget* editor = nullptr;
    if (multiLine) {
        auto* pane = new QPlainTextEdit;
        pane->setTabChangesFocus(true);
        pane->setMinimumHeight(40);
        pane->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        pane->viewport()->setAcceptDrops(false);
        connect(pane, &QPlainTextEdit::textChanged, this,
                [this, index, pane] { write(index, pane->toPlainText()); });
        editor = pane;
    } else {
        auto* field = new QLineEdit;
        connect(field, &QLineEdit::textChanged, this,
                [this, index](const QString& text) { write(index, text); });
        editor = field;
    }
    editor->setObjectName(summary.getKey(index));
    // What is typed into a field that the summary does not let change would be lost.
    editor->setProperty("readOnly", !summary.isEditable(index));
    // A dropped theme file is for the window.
    editor->setAcceptDrops(false);
    return editor;
}

void PanelResourceSummary::setEdit(bool editable)
{
    for (const Row& row : m_rows)
        row.editor->setProperty("readOnly", !editable);
}

void PanelResourceSummary::currentLocaleChanged()
{
    m_frame->setFrameTitle(Localization::get("PanelResourceSummary.frame_title"));
    m_clearButton->setText(Localization::get("PanelResourceSummary.button_clear_all"));
    for (int index = 0; index < std::ssize(m_rows); ++index) {
        const QString name = withoutMnemonic(Localization::get(m_theme->getSummary().getKey(index)));
        m_rows[index].label->setText(name.endsWith(':') ? name : name + ':');
    }
}

void PanelResourceSummary::write(int index, const QString& text)
{
    // Skips changes that the tab itself makes, and text that equals the stored value once trimmed,
    // such as a space just typed at the end.
    if (m_blockEvent || !m_theme || base::trimmed(text) == m_theme->getSummary().get(index))
        return;
    // The summary's change event comes back while the designer is typing; with the flag set, it
    // does not refill the editor and move the cursor.
    const QScopedValueRollback blocking(m_blockEvent, true);
    m_theme->getSummary().set(index, text);
}

void PanelResourceSummary::showField(int index)
{
    // Filling an editor emits textChanged, and the flag makes write ignore it. The rollback
    // restores the earlier value, so nested use is fine.
    const QScopedValueRollback blocking(m_blockEvent, true);
    const QString text = m_theme->getSummary().get(index);
    if (auto* pane = qobject_cast<QPlainTextEdit*>(m_rows[index].editor)) {
        pane->setPlainText(text);
        pane->moveCursor(QTextCursor::End);
    } else {
        static_cast<QLineEdit*>(m_rows[index].editor)->setText(text);
    }
}

void PanelResourceSummary::clearAll()
{
    m_theme->getSummary().clearAll();
    // Comes after the clearing, so that whatever the clearing recorded is dropped too; the step
    // cannot be undone.
    theme::UndoManager::getInstance().clear();
}

void PanelResourceSummary::themeElementValueChanged(theme::Theme& theme, theme::ThemeElement& element)
{
    const auto* field = dynamic_cast<const SummaryField*>(&element);
    if (!field)
        return;
    if (!m_blockEvent)
        showField(field->getIndex());
    theme.getSummary().isCorrect();
}

void PanelResourceSummary::selectedResourceChanged(theme::Theme& theme, theme::ThemeElement& element)
{
    const auto* field = dynamic_cast<const SummaryField*>(&element);
    if (!field || &theme != m_theme)
        return;
    bringToFront(*this);
    // isHidden is true for the fields that the form hides, but not for an editor that is merely on
    // a tab out of sight.
    if (QWidget* editor = m_rows[field->getIndex()].editor; !editor->isHidden()) {
        editor->setFocus();
        m_scrollArea->ensureWidgetVisible(editor, 0, 0);
    }
}

} // namespace vendrel::ui
