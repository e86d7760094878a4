/*
 * Checks how the element list draws a row, by painting the row through the list's own delegate
 * into an image and reading the pixels back. The font and the palette are fixed, so the expected
 * colours do not depend on the desktop. The tests then look at one column at a time: the status
 * icon is judged by its hues, the name by its ink or by comparison with a name drawn directly, and
 * the colour swatch by single pixels. The elements come from a new theme that is created before
 * each test.
 */
#include "GroupTheme.h"

#include "theme/elements/Color.h"
#include "theme/elements/Visual.h"
#include "ui/tabs/JThemeElementList.h"
#include "ui/widgets/ListRow.h"

#include <QPainter>
#include <QStyleOptionViewItem>

#include <set>

namespace vendrel::ui {
namespace {

using base::Localization;
using theme::Color;
using theme::ThemeElement;

// Differs from both text colours that are expected on a selected row, so inkIn() can leave it out
// without losing text.
constexpr QRgb selectionBackground = qRgb(0, 0, 128);

/// The colours in an area of a row, its background left out.
std::set<QRgb> inkIn(const QImage& row, const QRect& area, QRgb background)
{
    // A set holds each colour once, so the result says which colours occur and not how many pixels
    // have them.
    std::set<QRgb> ink;
    // QRect::bottom() and right() are the last row and column inside the area, hence <= and not <.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (row.pixel(x, y) != background)
                ink.insert(row.pixel(x, y));
        }
    }
    return ink;
}

QFont twoColourFont()
{
    QFont font;
    // Smoothed glyph edges would blend text and background into further colours, and a name could
    // no longer be compared with a single expected one.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

class ElementListTest : public test::GroupTheme {
protected:
    void SetUp() override { create("velune"); }

    /// Lists the elements and paints the row of the first, in two-colour text so that its colour shows.
    QImage paintRow(const std::vector<ThemeElement*>& elements, bool selected = false)
    {
        m_list.setThemeElements(elements);
        const QFont font = twoColourFont();
        QStyleOptionViewItem option;
        option.rect = {0, 0, 480, ListRow::cellHeight};
        // The font and its metrics are set together, so that a delegate that measures with one and
        // draws with the other gets matching results.
        option.font = font;
        option.fontMetrics = QFontMetrics(font);
        option.palette.setColor(QPalette::Base, Qt::white);
        option.palette.setColor(QPalette::Text, Qt::black);
        option.palette.setColor(QPalette::Highlight, selectionBackground);
        option.palette.setColor(QPalette::HighlightedText, Qt::white);
        option.state = QStyle::State_Enabled;
        if (selected)
            option.state |= QStyle::State_Selected;

        QImage row(option.rect.size(), QImage::Format_RGB32);
        QPainter painter(&row);
        m_list.itemDelegate()->paint(&painter, option, m_list.model()->index(0, 0));
        return row;
    }

    /// The element's name alone, as the name column would show it in that style.
    [[nodiscard]] QImage nameIn(ThemeElement& shown, bool italic)
    {
        // The list is filled first, because the text drawn below and the width of the name column
        // are both read from it.
        m_list.setThemeElements({&shown});
        QImage row(480, ListRow::cellHeight, QImage::Format_RGB32);
        row.fill(Qt::white);
        QFont font = twoColourFont();
        font.setItalic(italic);
        // A new painter draws with a black pen, which matches the Text colour that paintRow()
        // sets. The two images can therefore be compared pixel by pixel.
        QPainter painter(&row);
        painter.setFont(font);
        painter.drawText(nameColumn(), Qt::AlignVCenter | Qt::TextSingleLine,
                         m_list.model()->index(0, 0).data().toString());
        return row.copy(nameColumn());
    }

    // The icon takes a square at the left edge, as wide as the row is high, and the name column
    // starts where it ends.
    [[nodiscard]] QRect statusColumn() const { return {0, 0, ListRow::cellHeight, ListRow::cellHeight}; }
    [[nodiscard]] QRect nameColumn() const
    {
        return {ListRow::cellHeight, 0, m_list.labelWidth(), ListRow::cellHeight};
    }

    JThemeElementList m_list;
};

TEST_F(ElementListTest, TheStatusIconSaysWhetherTheElementIsCorrectOrMayStayEmpty)
{
    auto& wallpaper = element<theme::Visual>("image.wallpaper");
    // Reads the icon by counting its distinct greenish and reddish colours. A colour counts when
    // one channel leads the other by more than 60: (0, 128, 0) is a green, while (200, 180, 0) is
    // neither. No ink at all means no icon, and a tie counts as an error.
    const auto statusOf = [&](ThemeElement& shown) {
        const std::set<QRgb> ink = inkIn(paintRow({&shown}), statusColumn(), qRgb(255, 255, 255));
        const auto count = [&](auto isOfHue) { return std::ranges::count_if(ink, isOfHue); };
        const auto greens = count([](QRgb c) { return qGreen(c) > qRed(c) + 60; });
        const auto reds = count([](QRgb c) { return qRed(c) > qGreen(c) + 60; });
        return ink.empty() ? "none" : greens > reds ? "OK" : "error";
    };
    ThemeElement& colour = element("color.title.text");
    const struct {
        const char* shows;
        ThemeElement& shown;
        std::function<void()> make;
        const char* status;
    } cases[] = {
        {"a colour", colour, [] {}, "OK"},
        {"an optional picture left empty", wallpaper, [&] { wallpaper.clear(); }, "none"},
        {"a picture of the defined size", wallpaper,
         [&] {
             wallpaper.set(m_folder.writePicture("beach.png", {176, 220}, Qt::blue));
         },
         "OK"},
        {"a picture whose name no phone can store", wallpaper,
         [&] {
             wallpaper.set(m_folder.writePicture("pl\u00e4ge.png", {176, 220}, Qt::blue));
         },
         "error"},
    };
    // Each row prepares its element just before it is painted, and the wallpaper rows change the
    // same element in turn. The last two pictures have the same size, so the name alone makes the
    // difference between OK and error.
    for (const auto& c : cases) {
        c.make();
        EXPECT_STREQ(statusOf(c.shown), c.status) << c.shows;
    }
}

TEST_F(ElementListTest, AnInactiveColourIsFainterAndAnUndrawnElementItalic)
{
    auto& inactive = element<Color>("color.browser.link");
    auto& active = element<Color>("color.title.text");
    // The table below relies on these two states of a new theme, so the test ends here if they
    // differ.
    ASSERT_NE(inactive.getStatus(), Color::ACTIVE);
    ASSERT_EQ(active.getStatus(), Color::ACTIVE);
    const QRgb white = qRgb(255, 255, 255);

    // An inactive colour's text moves about a quarter of the way from one end of the scale to the
    // other: 255 / 4 gives 64 up from black, and 255 - 64 gives 191 down from white. On a selected
    // row the result is still a neutral grey, without a tint of the blue background.
    const struct {
        const char* shows;
        Color& color;
        bool selected;
        QRgb background;
        QRgb text;
    } colours[] = {
        {"an active colour", active, false, white, qRgb(0, 0, 0)},
        {"an inactive colour", inactive, false, white, qRgb(64, 64, 64)},
        {"an active colour, selected", active, true, selectionBackground, white},
        {"an inactive colour, selected", inactive, true, selectionBackground, qRgb(191, 191, 191)},
    };
    for (const auto& c : colours) {
        const QImage row = paintRow({&c.color}, c.selected);
        EXPECT_EQ(inkIn(row, nameColumn(), c.background), std::set{c.text}) << c.shows;
    }

    // The casts give both list entries one pointer type, which the braced list needs.
    for (theme::FormatElement* drawable : {static_cast<theme::FormatElement*>(&active),
                                           static_cast<theme::FormatElement*>(&element("image.wallpaper"))}) {
        // The upright name is compared first and the italic one second, each with a reference
        // drawn in the expected style, so a delegate that ignored the flag would fail one of the
        // two.
        for (const bool mapped : {true, false}) {
            drawable->setMapped(mapped);
            const QImage name = paintRow({drawable}).copy(nameColumn());
            EXPECT_EQ(name, nameIn(*drawable, !mapped))
                << drawable->getKey() << (mapped ? " upright when drawn" : " italic when not drawn");
        }
    }
}

TEST_F(ElementListTest, APictureShowsItsSizesAndAColourItsSwatch)
{
    const struct {
        const char* key;
        QString text;
    } names[] = {
        {"image.wallpaper", Localization::get("image.wallpaper") + " (176x220)"},
        {"image.operator_logo", Localization::get("image.operator_logo") + " (50x7 - 100x15)"},
        {"color.title.text", Localization::get("color.title.text")},
    };
    for (const auto& n : names) {
        m_list.setThemeElements({&element(n.key)});
        EXPECT_EQ(m_list.model()->index(0, 0).data(), n.text);
        // The tool tip carries the name without the sizes. The paragraph style keeps Qt from
        // wrapping it.
        EXPECT_EQ(m_list.model()->index(0, 0).data(Qt::ToolTipRole).toString(),
                  "<p style='white-space:pre'>" + Localization::get(n.key) + "</p>");
    }

    auto& color = element<Color>("color.title.text");
    // The swatch begins right of the name column. The first point lies 7 pixels past that column's
    // edge and the second 5 pixels further left, so 2 pixels past the edge.
    const QPoint swatchMiddle(ListRow::cellHeight + m_list.labelWidth() + 7, ListRow::cellHeight / 2);
    const QPoint swatchRing = swatchMiddle - QPoint(5, 0);
    color.set(QColor(255, 128, 0, Color::opaqueAlpha));
    QImage row = paintRow({&color});
    EXPECT_EQ(row.pixel(swatchMiddle), qRgb(255, 128, 0));
    EXPECT_EQ(row.pixel(swatchRing), qRgb(255, 128, 0));

    // The same colour with an alpha of 40 must leave the outer point as it was and change the
    // middle, so the two points together tell the ring from the pattern inside it.
    color.set(QColor(255, 128, 0, 40));
    row = paintRow({&color});
    EXPECT_EQ(row.pixel(swatchMiddle), qRgb(255, 255, 255)) << "a transparent colour shows a pattern";
    EXPECT_EQ(row.pixel(swatchRing), qRgb(255, 128, 0));
}

} // namespace
} // namespace vendrel::ui
