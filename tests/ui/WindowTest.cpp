/*
 * Implements the fixture that runs the main window and the script that answers its modal dialogs.
 * A dialog blocks the code that opened it, so its answer has to be queued before the command is
 * given; a timer then delivers it from inside the dialog's event loop. Most helpers end in
 * settle(), which returns control once the queued dialogs are answered and the window is enabled
 * and active again.
 */
#include "WindowTest.h"

#include "base/Debug.h"
#include "base/Preferences.h"
#include "ui/display/PanelContrastCheck.h"
#include "ui/tabs/JThemeElementList.h"
#include "ui/widgets/WidgetTools.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace vendrel::test {

using base::Localization;

ModalScript::ModalScript()
{
    // The timer also fires in the nested event loop of a modal dialog, while the test itself is
    // blocked.
    m_timer.callOnTimeout([this] { answer(); });
    m_timer.start(1);
}

ModalScript::~ModalScript()
{
    EXPECT_TRUE(isDone()) << m_steps.size() << " expected dialogs did not come";
}

void ModalScript::answer()
{
    // Null when nothing modal is open or when it is no dialog; the next tick looks again.
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    if (!m_steps.empty()) {
        // Moved out and removed before it runs, so a step may queue further ones.
        const Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step(*dialog);
    } else if (m_otherwise) {
        m_otherwise(*dialog);
    } else {
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        ADD_FAILURE() << "Unexpected dialog: " << (box ? box->text() : dialog->windowTitle());
        // Closed even though the test has failed, or its event loop would block the test for good.
        dialog->close();
    }
}

void ModalScript::expectBox(const QString& key, QMessageBox::StandardButton button)
{
    expect([=](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        // Compares just the part before the first brace, since a placeholder is filled in by then:
        // of "Saved {0} files" it looks for "Saved ".
        EXPECT_THAT(box ? box->text() : "no message box", HasText(Localization::get(key).section('{', 0, 0)));
        if (box && box->button(button))
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

void ModalScript::typePath(QDialog& chooser, const QString& path)
{
    // This is the object name of the field in Qt's own file dialog; a native one has no such
    // child.
    auto* name = chooser.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(name) << chooser.windowTitle();
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
}

void ModalScript::expectChooser(const std::optional<QString>& path)
{
    expect(
        [=](QDialog& dialog) { path ? typePath(dialog, *path) : QTest::keyClick(&dialog, Qt::Key_Escape); });
}

void ModalScript::expectGroup(const std::optional<QString>& group)
{
    expect([=](QDialog& dialog) {
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
            // If no button has this name, Return still confirms the choice that the dialog already
            // has.
            if (group && button->text() == Localization::get("group." + *group + ".name"))
                button->click();
        }
        QTest::keyClick(&dialog, group ? Qt::Key_Return : Qt::Key_Escape);
    });
}

void WindowTest::SetUp()
{
    base::Debug::turnOff();
    // A double click sent to a widget leaves its button held for the events that follow, even those of
    // later tests.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    m_frame = std::make_unique<ui::FrameVendrel>();
    QObject::connect(m_frame.get(), &ui::FrameVendrel::exited, [this] { m_exited = true; });
    m_frame->resize(800, 600);
    m_frame->show();
    settle();
}

void WindowTest::TearDown()
{
    // The window goes before the check, so files it holds until its destruction are not counted as
    // left over.
    m_frame.reset();
    EXPECT_THAT(temporaryFiles(), testing::IsEmpty());
    // Preferences and localization are reached through static calls and outlive the fixture, so
    // changes would carry over to the next test.
    base::Preferences::user().remove("");
    Localization::initialize();
}

void WindowTest::settle()
{
    // Lets posted events run first; otherwise the conditions below could hold before the work has
    // even begun.
    QCoreApplication::processEvents();
    // A failed assertion leaves just this function, and the caller goes on.
    ASSERT_TRUE(eventually([this] { return m_dialogs.isDone() && m_frame->isEnabled(); }));
    // Without a window manager, nothing gives the focus back after a dialog.
    m_frame->activateWindow();
    ASSERT_TRUE(eventually([this] { return QApplication::activeWindow() == m_frame.get(); }));
    QCoreApplication::processEvents();
}

bool WindowTest::isOffered(const QString& name) const
{
    return find<QAction>(name).isEnabled();
}

void WindowTest::command(const QString& name)
{
    // Triggering a disabled action would do nothing, and the test would not notice.
    ASSERT_TRUE(isOffered(name)) << name;
    find<QAction>(name).trigger();
    settle();
}

void WindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_frame->windowHandle(), key, modifiers);
    settle();
}

void WindowTest::click(QWidget& widget, std::optional<QPoint> point)
{
    ASSERT_TRUE(widget.isVisible());
    // A check box or radio button may be wider than its text.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, point.value_or(QPoint(8, widget.height() / 2)));
    settle();
}

void WindowTest::drop(QWidget& target, const QStringList& files)
{
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    QMimeData data;
    data.setUrls(urls);

    // The events go to the window, so the point is given in its coordinates.
    const QPoint point = target.mapTo(m_frame.get(), target.rect().center());
    QDragEnterEvent entering(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QDropEvent dropping(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    // The window chooses the target widget when the drag enters and hands the drop to that one, so
    // the order matters.
    QCoreApplication::sendEvent(m_frame->windowHandle(), &entering);
    QCoreApplication::sendEvent(m_frame->windowHandle(), &dropping);
    settle();
}

void WindowTest::newTheme(const QString& group)
{
    // Queued before the key, because press() returns only after the chooser has been answered.
    m_dialogs.expectGroup(group);
    press(Qt::Key_N);
    type("Title:", "Summer");
    type("Author:", "Ana");
}

QString WindowTest::saveAs(const QString& name)
{
    // Steps are taken in this order: first the chooser, then the message about the save.
    m_dialogs.expectChooser(m_folder.path(name));
    m_dialogs.expectBox("ThemeSaved");
    command("jMenuItemFile_SaveAs");
    return m_folder.path(name);
}

void WindowTest::open(const QString& file)
{
    m_dialogs.expectChooser(file);
    press(Qt::Key_O);
}

void WindowTest::type(const QString& summaryKey, const QString& text)
{
    showTab("PanelResourceSummary");
    QWidget& field = find(summaryKey);
    field.setFocus();
    // Selects the old text, so that typing replaces it. An empty text types nothing, hence the
    // Delete key.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    text.isEmpty() ? QTest::keyClick(&field, Qt::Key_Delete) : QTest::keyClicks(&field, text);
    settle();
}

QWidget& WindowTest::showTab(const QString& name)
{
    QWidget& tab = find(name);
    ui::bringToFront(tab);
    settle();
    return tab;
}

void WindowTest::clickRow(QListView& list, int row)
{
    const QModelIndex index = list.model()->index(row, 0);
    ASSERT_TRUE(index.isValid());
    // Scrolls first, because the rectangle used next depends on the scroll position.
    list.scrollTo(index);
    click(*list.viewport(), QPoint(30, list.visualRect(index).center().y()));
}

QWidget& WindowTest::select(const QString& tab, const QString& key)
{
    QWidget& page = showTab(tab);
    auto& list = find<ui::JThemeElementList>("jThemeElementList", &page);
    ui::bringToFront(list);
    const auto& elements = list.getThemeElements();
    // The position among the elements serves as the row. For an element not in the list it equals
    // their number, and clickRow() fails on the invalid index.
    clickRow(list, static_cast<int>(std::ranges::find(elements, &element(key)) - elements.begin()));
    return page;
}

void WindowTest::pickColor(const QString& key, const QColor& color)
{
    for (QLineEdit* field : select("PanelResourceColor", key).findChildren<QLineEdit*>()) {
        // Among the line edits of the page, those that show a value such as #ffffff take the
        // colour; name() gives it without alpha.
        if (field->text().startsWith('#')) {
            field->selectAll();
            field->insert(color.name());
        }
    }
    settle();
}

void WindowTest::checkContrast()
{
    command("jButtonContrast");
    // A maximum of 0 is how a progress bar shows work of unknown length, so this waits until the
    // extent of the check is known.
    ASSERT_TRUE(
        eventually([this] { return find<QProgressBar>({}, &m_frame->contrastPanel()).maximum() > 0; }));
    settle();
}

QString WindowTest::labelText(const QString& name) const
{
    return find<QLabel>(name).text();
}

} // namespace vendrel::test
