/*
 * Checks how list rows shorten their text, in three layers: the abbreviating function alone, the
 * delegate that applies it to a row, and the model behind the list. Expected widths are measured
 * with the same font metrics that are passed to the function, so the cases do not depend on the
 * installed font.
 */
#include "support/Support.h"

#include "base/Localization.h"
#include "ui/widgets/JListString.h"

#include <QFontMetrics>

namespace vendrel::ui {
namespace {

const QFontMetrics& metrics()
{
    // Made on the first call and not at program start, because fonts need the running application.
    static const QFontMetrics metrics{QFont()};
    return metrics;
}

int blank()
{
    return metrics().horizontalAdvance(' ');
}

/// The room that the words take when each is followed by a blank, which is how a row measures them.
int roomOf(const QString& words)
{
    // Counts a blank after the last word too, so "a b" takes two letters and two blanks.
    int room = 0;
    for (const QString& word : words.split(' '))
        room += metrics().horizontalAdvance(word) + blank();
    return room;
}

TEST(TextRowTest, AbbreviatesTheWordsFromTheLastUntilTheTextFits)
{
    const QString text = "Converting resource files";
    // Each step puts a dot in place of a word's last two characters: "files", "fil.", "fi.", "f.".
    // Steps go from the last word to the first and then start over, until the text fits or no word
    // has more than two characters. A width below one blank gives a dash at once.
    const struct {
        const char* shows;
        QString text;
        int width;
        QString expected;
    } cases[] = {
        {"a dash in less room than a blank", text, blank() - 1, "-"},
        {"a dash for any text", "a", 0, "-"},
        {"a fitting text unchanged, spacing and all", "Converting   resource\tfiles", 1000,
         "Converting   resource\tfiles"},
        {"the last word first", text, roomOf("Converting resource fil."), "Converting resource fil."},
        {"then the one before it", text, roomOf("Converting resour. fil."), "Converting resour. fil."},
        {"then the first", text, roomOf("Converti. resour. fil."), "Converti. resour. fil."},
        {"a second pass from the last word", text, roomOf("Converti. resour. fi."), "Converti. resour. fi."},
        {"single blanks between abbreviated words", "Converting \t resource\n\nfiles",
         roomOf("Converting resource fil."), "Converting resource fil."},
        {"short words kept in a cell too narrow for them", "a b c d e", blank(), "a b c d e"},
        {"a word of three letters down to one and a dot", "abc", blank(), "a."},
        {"every word down to its last two letters", text, blank(), "C. r. f."},
        {"a dash for blanks that do not fit", "        ", blank(), "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListCellRendererString::getChangeText(c.text, c.width, metrics()), c.expected) << c.shows;
}

TEST(TextRowTest, ARowShowsItsMessageAbbreviatedToTheListOnlyWhenAsked)
{
    struct Renderer : ListCellRendererString {
        using ListCellRendererString::ListCellRendererString;
        // Returns the text that the delegate hands to the style for painting; initStyleOption() is
        // protected, hence the subclass.
        QString shownText(const QModelIndex& index) const
        {
            QStyleOptionViewItem option;
            initStyleOption(&option, index);
            return option.text;
        }
    };
    JListString list;
    list.resize(300, 100);
    list.show();
    Renderer renderer(&list);
    list.setItemDelegate(&renderer);
    list.listModel().addString("Preview");
    list.listModel().addString("Converting all the resource files of the theme");

    // A row starts with a blank, and a text that is a known key appears translated.
    EXPECT_EQ(renderer.shownText(list.model()->index(0, 0)), " " + base::Localization::get("Preview"));
    EXPECT_EQ(renderer.shownText(list.model()->index(1, 0)),
              " Converting all the resource files of the theme");

    renderer.setChangeText(true);
    const QString shown = renderer.shownText(list.model()->index(1, 0));
    EXPECT_TRUE(shown.startsWith(" Conv")) << shown;
    EXPECT_TRUE(shown.endsWith(".")) << shown;
    // The leading blank yields one empty part before the eight words, so no word was dropped.
    EXPECT_EQ(shown.split(' ').size(), 1 + 8) << shown;
    EXPECT_LE(list.fontMetrics().horizontalAdvance(shown), list.viewport()->width());
    // The hint follows the viewport and not the full text, so the row asks for no sideways
    // scrolling.
    EXPECT_EQ(renderer.sizeHint({}, list.model()->index(1, 0)).width(), list.viewport()->width());
    // The view does not own its delegate, and the renderer is destroyed before the list, so it is
    // taken off first.
    list.setItemDelegate(nullptr);
}

TEST(TextRowTest, RowsOutsideTheListAreNoneAndRemovingThemChangesNothing)
{
    ListModelString model;
    model.addString("first");
    model.addString("second", true);
    // Valid rows are 0 and 1 here, so both neighbours of that range are tried.
    EXPECT_EQ(model.getElementAt(-1), nullptr);
    EXPECT_EQ(model.getElementAt(2), nullptr);
    ASSERT_NE(model.getElementAt(1), nullptr);
    EXPECT_TRUE(model.getElementAt(1)->font->bold());

    model.remove("third");
    // Removal works by text or by row; 2 is one past the last row.
    model.remove(2);
    EXPECT_EQ(model.getSize(), 2);
    model.remove("first");
    // The row after the removed one moves up to 0.
    EXPECT_EQ(model.getStringElementAt(0), "second");
    EXPECT_EQ(model.indexOf("first"), -1);
}

} // namespace
} // namespace vendrel::ui
