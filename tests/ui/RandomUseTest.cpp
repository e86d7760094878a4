/*
 * Drives the main window through a seeded sequence of random actions, then checks the packages
 * saved on the way. The test calls act() and settle() in turn; act() clicks, types or triggers a
 * command, and a dialog that opens then goes to answer(). When a message box tells of a save,
 * answer() puts a copy of the package and the theme's values at that moment into m_saved. After
 * the run, each copy is opened again and must yield the same values. The random choices draw on
 * m_random, so they depend on its seed.
 */
#include "WindowTest.h"

#include "base/Localization.h"
#include "io/Files.h"
#include "theme/elements/Color.h"
#include "theme/elements/Visual.h"
#include "theme/package/ThemeFile.h"
#include "ui/display/PanelPreviewSVG.h"
#include "ui/display/PanelViewerSVG.h"
#include "ui/tabs/PanelResource.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTest>

#include <ranges>

namespace vendrel::ui {
namespace {

using namespace test;
using base::Localization;
using theme::Doc;

/// What a package must bring back, by element key.
using Values = std::map<QString, QByteArray>;

// Reduces a theme to comparable bytes per element key. Files count by content, not by path. A
// hidden or empty resource gets no entry, so two themes also differ when a key is in just one of
// them.
Values valuesOf(const theme::Theme& theme)
{
    Values values;
    for (const theme::FormatElement* element : theme.getResources()) {
        const auto* resource = dynamic_cast<const theme::Resource*>(element);
        // Colours are matched first and compared with their alpha. In the text of other elements
        // "pixels" becomes "pixel", so both spellings count as equal.
        if (const auto* color = dynamic_cast<const theme::Color*>(element))
            values[element->getKey()] = color->getColor().name(QColor::HexArgb).toUtf8();
        else if (!resource)
            values[element->getKey()] = element->get().toString().replace("pixels", "pixel").toUtf8();
        else if (resource->isVisible() && !resource->isEmpty())
            values[element->getKey()] = io::readFile(resource->getFile());
    }
    return values;
}

/// Uses the editor at random. VENDREL_RANDOM_ACTIONS and VENDREL_RANDOM_SEED give a longer or another run.
class RandomUseTest : public WindowTest {
protected:
    // The package is copied because a later save can take the same file name. The values are those
    // of the theme when the copy was made.
    struct Saved {
        QString copy;
        Values values;
    };

    // Gives 0 to bound - 1, so number(8) == 0 holds about once in eight draws.
    int number(qsizetype bound) { return m_random.bounded(static_cast<int>(bound)); }

    template <typename List>
    auto oneOf(const List& list)
    {
        // The list must not be empty, or this would read its end. The element is returned by
        // value, so it outlives a temporary list.
        return *std::next(list.begin(), number(std::ssize(list)));
    }

    /// Null when none can be used at the moment.
    template <typename Widget>
    Widget* anyUsable(const QObject& parent)
    {
        auto widgets = parent.findChildren<Widget*>();
        // isVisible() is also false for a widget whose parent is hidden, such as a page of a tab
        // at the back.
        widgets.removeIf([&](const Widget* widget) { return !widget->isVisible() || !widget->isEnabled(); });
        return widgets.isEmpty() ? nullptr : oneOf(widgets);
    }

    void clickAnywhereIn(QWidget* widget)
    {
        // Callers pass on the null of anyUsable() unchecked, and an empty widget has no point to
        // click.
        if (!widget || widget->size().isEmpty())
            return;
        const QPoint point(number(widget->width()), number(widget->height()));
        // Seven clicks in eight are left ones; the rest can open a context menu.
        QTest::mouseClick(widget, number(8) ? Qt::LeftButton : Qt::RightButton, {}, point);
        if (number(8) == 0)
            QTest::mouseDClick(widget, Qt::LeftButton, {}, point);
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // An open popup takes the mouse and the keys, so it is closed before its action runs
            // and perhaps opens a dialog.
            menu->close();
            oneOf(menu->actions())->trigger();
        }
    }

    QString fileFor(const theme::Resource& resource)
    {
        // The counter gives each file its own folder while base names repeat, so files/1/a.png and
        // files/2/a.png can meet in one theme.
        const QString name = QString("files/%1/%2")
                                 .arg(++m_fileCount)
                                 .arg(oneOf(QStringList{"a", "b", "config", "SkinMenuIdleImage"}));
        // One picture in five is a pixel too wide: the comparison counts as 1, so 132x176 becomes
        // 133x176.
        if (const auto* visual = dynamic_cast<const theme::Visual*>(&resource))
            return m_folder.writePicture(name + oneOf(QStringList{".png", ".bmp"}),
                                         visual->getDimension() + QSize(number(5) == 0, 0),
                                         m_random.generate());
        // Puts a .jar of the same base name beside the file. If the drawn extension is jar itself,
        // the next write goes to the same path.
        m_folder.write(name + ".jar", noise(100 + m_fileCount));
        return m_folder.write(name + '.' + oneOf(resource.getSupportedTypeExtensions()), noise(m_fileCount));
    }

    void answer(QDialog& dialog)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            // Must come before the click below: while the box is open, the theme is still as it
            // was saved.
            if (box->text() == Localization::get("ThemeSaved")
                || box->text().startsWith(Localization::get("Doc.IncompleteThemeSaved")))
                rememberSavedTheme();
            oneOf(box->buttons())->click();
        } else if (qobject_cast<QFileDialog*>(&dialog)) {
            // With just three names, a save can overwrite an earlier one and an opened path can
            // exist.
            ModalScript::typePath(dialog,
                                  m_folder.path(oneOf(QStringList{"one.jqt", "two.jqt", "three.jqt.jqw"})));
        } else {
            // Return confirms four times in five, after a random choice if there are radio
            // buttons; otherwise Esc cancels.
            if (auto* choice = anyUsable<QRadioButton>(dialog))
                choice->click();
            QTest::keyClick(&dialog, number(5) ? Qt::Key_Return : Qt::Key_Escape);
        }
    }

    void rememberSavedTheme()
    {
        const theme::Theme& theme = *Doc::getCurrentTheme();
        // The number of saves so far names the copy, saved/0.jqt and then saved/1.jqt, so no copy
        // replaces another.
        const QString copy = m_folder.write(QString("saved/%1.jqt").arg(m_saved.size()),
                                            io::readFile(theme.getThemeFile()->hostFile()));
        m_saved.push_back({copy, valuesOf(theme)});
    }

    void runCommand()
    {
        // Repeated names weigh the draw: with a theme, jButtonContrast has 3 chances in 17,
        // jButtonUndo 2 and jButtonClose 1.
        const QStringList names = Doc::getCurrentTheme() ? QStringList{"jButtonSave",
                                                                       "jButtonSave",
                                                                       "jMenuItemFile_SaveAs",
                                                                       "jButtonUndo",
                                                                       "jButtonUndo",
                                                                       "jButtonRedo",
                                                                       "jButtonContrast",
                                                                       "jButtonContrast",
                                                                       "jButtonContrast",
                                                                       "jMenuItemFile_Revert",
                                                                       "jButtonNew",
                                                                       "jButtonOpen",
                                                                       "jButtonClose",
                                                                       "jMenuItemFile_Exit",
                                                                       "jMenuItemFile_Export_JCW",
                                                                       "jMenuItemFile_ImportColorScheme",
                                                                       "jMenuItemOption_Preferences"}
                                                         : QStringList{"jButtonNew", "jButtonOpen"};
        find<QAction>(oneOf(names)).trigger();
        // A disabled window is still at work; half of the time it is asked to close in that state.
        if (!m_frame->isEnabled() && number(2) == 0)
            m_frame->close();
    }

    void assignFile()
    {
        auto* tab = dynamic_cast<PanelResource*>(&showTab(oneOf(QStringList{
            "PanelResourceImage", "PanelResourceIcones", "PanelResourceSound", "PanelResourceApplication"})));
        // Without a selected resource there is no size or extension to make a file for.
        if (const theme::Resource* resource = tab->getSelectedResource())
            tab->addResource(fileFor(*resource));
    }

    void pressButtonOfTab()
    {
        auto* button = anyUsable<QAbstractButton>(find<QTabWidget>());
        // Picking a screen colour would take the mouse for good.
        if (button && !button->parent()->inherits("QColorDialog"))
            button->click();
    }

    void act()
    {
        const std::function<void()> actions[] = {
            [this] { runCommand(); },
            [this] { runCommand(); },
            [this] { assignFile(); },
            [this] { pressButtonOfTab(); },
            [this] {
                // The titles hold a slash, markup characters and a trailing blank, where escaping
                // or trimming could change the text.
                type("Title:", oneOf(QStringList{"Dawn", "a/b <c>", "Dusk ", "Noon", "R&D"})),
                    type("Author:", "Ana");
            },
            [this] {
                // The element must have a row in the colour tab, because pickColor() clicks it
                // there.
                pickColor(oneOf(Doc::getCurrentTheme()->getResources() | std::views::take(20))->getKey(),
                          oneOf(QList<QColor>{Qt::white, Qt::black, m_random.generate()}));
            },
            [this] { clickAnywhereIn(&find<PanelViewerSVG>()); },
            [this] { clickAnywhereIn(anyUsable<PanelPreviewSVG>(*m_frame)); },
            [this] { clickAnywhereIn(anyUsable<QTabBar>(*m_frame)); },
            [this] {
                // A list view gets its mouse events through the viewport.
                const auto* list = anyUsable<QListView>(*m_frame);
                clickAnywhereIn(list ? list->viewport() : nullptr);
            },
        };
        // Other actions need a theme, so without one a command has to make or open it first.
        Doc::getCurrentTheme() ? actions[number(std::ssize(actions))]() : runCommand();
    }

    // An unset variable counts as 0, so the default run starts from the same seed each time.
    QRandomGenerator m_random{static_cast<quint32>(qEnvironmentVariableIntValue("VENDREL_RANDOM_SEED"))};
    int m_fileCount = 0;
    std::vector<Saved> m_saved;
};

TEST_F(RandomUseTest, NothingBreaksAndEverySavedThemeOpensWithItsValues)
{
    newTheme("tavik");
    m_dialogs.otherwise([this](QDialog& dialog) { answer(dialog); });
    // A missing or smaller number still gives 300 actions; only a larger one changes the length.
    const int count = std::max(qEnvironmentVariableIntValue("VENDREL_RANDOM_ACTIONS"), 300);
    for (int done = 0; done < count && !HasFailure(); ++done) {
        act();
        settle();
    }
    // The window goes first, so the copies are opened without its views.
    m_frame.reset();

    // Without a single save, the loop below would check nothing and still pass.
    EXPECT_FALSE(m_saved.empty());
    for (const auto& [copy, values] : m_saved) {
        EXPECT_EQ(valuesOf(Doc::open(copy)), values) << copy;
        Doc::close(true);
    }
}

} // namespace
} // namespace vendrel::ui
