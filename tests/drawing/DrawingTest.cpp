/*
 * Renders small SVG fragments and compares the resulting pixels, events and boxes with expected
 * values. Fragments go through drawingOf, which wraps them in a drawing of 80 x 60 pixels; render
 * gives its image and click gives the log of a paint with a click point. Positions are mostly
 * checked with areaOf, which reduces an image to the bounds of one exact colour. Pictures are
 * linked by relative names, so a test writes them to m_folder before it renders.
 */
#include "drawing/ElementSVG.h"
#include "drawing/RenderPass.h"
#include "io/xml/XmlParser.h"
#include "support/Support.h"

#include <QScopeGuard>

namespace vendrel::drawing {
namespace {

using namespace test;
using io::XmlElement;
using testing::ElementsAre;

// An element without an id goes by its tag name, and null becomes "nobody", so that lists of
// results can be compared as plain text.
QString nameOf(const XmlElement* element)
{
    return element ? element->attribute(u"id").value_or(element->name()) : "nobody";
}

/// The smallest rectangle around the pixels of that colour.
QRect areaOf(const QImage& image, const QColor& color)
{
    // Uniting a null rectangle with another gives the other, so the first match sets the area.
    // Without a match it stays null and equals QRect(). Blended edge pixels do not count, as the
    // colour must match exactly.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == color.rgb())
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// Keeps the order of the callbacks in events and the boxes in a list of their own, because boxes
// also arrive for elements that the click misses.
struct ClickLog : SVGEvent {
    void startClickEvent() override { events << "start"; }
    void endClickEvent() override { events << "end"; }
    void notifyDrawElement(const XmlElement&, const Box& box) override { boxes.push_back(box); }
    void notifyElementAllId(const XmlElement& element, const Box&) override { events << nameOf(&element); }

    QStringList events;
    std::vector<Box> boxes;
};

class DrawingTest : public testing::Test {
protected:
    /// A drawing of 80 x 60 pixels that lies in the test's folder.
    ElementSVG drawingOf(const QByteArray& shapes) const
    {
        // The test never writes a.svg. Its URL gives relative links such as "small.png" a folder
        // to start from.
        return {QUrl::fromLocalFile(m_folder.path("a.svg")), "a",
                io::parseXml("<svg width='80' height='60'>" + shapes + "</svg>")};
    }

    QImage render(const QByteArray& shapes) const { return drawingOf(shapes).getImage(); }

    ClickLog click(const QByteArray& shapes, QPoint point) const
    {
        ElementSVG drawing = drawingOf(shapes);
        // The pixels stay unset, since only the log is returned.
        QImage image(drawing.getSize(), QImage::Format_RGB32);
        QPainter painter(&image);
        ClickLog log;
        SVGManager::paint(painter, drawing, Indicator::Never, {{&log, point}});
        return log;
    }

    Folder m_folder;
};

TEST_F(DrawingTest, PutsEachShapeOnItsPixels)
{
    // The two sizes cover both ways to fit a picture into a box of 50 x 50. The wide one is halved
    // to 50 x 25 and centred in the height, from y = 2 + 12.5, rounded to 15. The small one is not
    // enlarged, and its spare 40 pixels put it 20 further in, at 21, 22.
    m_folder.writePicture("wide.png", {100, 50}, Qt::red);
    m_folder.writePicture("small.png", {10, 10}, Qt::red);
    // In the rotation case the 8 x 4 rectangle is turned first, to x -4..0 and y 0..8, and then
    // moved by an unrotated 10, 20, which gives {6, 20, 4, 8}. In the use case neither x='30' nor
    // the green fill has an effect: the copy lies at 7, 8 in the red of its defs, and the unknown
    // reference draws nothing.
    const struct {
        const char* what;
        QByteArray shapes;
        // Given as x, y, width and height. For the rounded numbers, 2.5 becomes 3, 3.4 becomes 3
        // and 50% of the height of 60 becomes 30.
        QRect area;
    } cases[] = {
        {"rounded numbers",
         "<rect x='2.5' y='3.4' width='12px' height='50%' fill='#ff0000'/>",
         {3, 3, 12, 30}},
        {"outline on the fill's border",
         "<rect x='2' y='3' width='9' height='7' stroke='#ff0000'/>",
         {2, 3, 9, 7}},
        {"thin outline", "<rect x='2' y='3' width='1' height='7' stroke='#ff0000'/>", {2, 3, 1, 7}},
        {"one pixel", "<rect x='2' y='3' width='1' height='1' stroke='#ff0000'/>", {2, 3, 1, 1}},
        {"wide outline",
         "<rect x='5' y='5' width='9' height='7' stroke='#ff0000' stroke-width='3'/>",
         {4, 4, 11, 9}},
        {"ellipse", "<ellipse cx='20' cy='10' rx='9' ry='4' stroke='#ff0000'/>", {15, 8, 11, 6}},
        {"line", "<line x1='50%' y1='9' x2='4' y2='2' stroke='#ff0000'/>", {4, 2, 47, 8}},
        {"line of no length", "<line x1='4' y1='2' x2='4' y2='2' stroke='#ff0000'/>", {4, 2, 1, 1}},
        {"polygon", "<polygon points='1.9,1.9 10,1.9 10,10 1,10' stroke='#ff0000'/>", {1, 1, 10, 10}},
        {"shrunk picture",
         "<image x='1' y='2' width='50' height='50' xlink:href='wide.png'/>",
         {1, 15, 50, 25}},
        {"centred picture", "<image x='1' y='2' width='50' height='50' href='small.png'/>", {21, 22, 10, 10}},
        {"translation before rotation",
         "<g transform='rotate(90) translate(10, 20)' fill='#ff0000' stroke='none'>"
         "<rect x='0' y='0' width='8' height='4'/></g>",
         {6, 20, 4, 8}},
        {"use, placed by its transform alone",
         "<defs fill='#ff0000'><rect id='a' x='0' y='0' width='4' height='4'/></defs>"
         "<use xlink='#a' x='30' fill='#00ff00' transform='translate(7,8)'/><use xlink='#unknown'/>",
         {7, 8, 4, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(areaOf(render(c.shapes), Qt::red), c.area) << c.what;
}

TEST_F(DrawingTest, CarriesColourAndStrokeFromShapeToShape)
{
    const QByteArray ground = "<rect x='0' y='0' width='80' height='60' fill='#ffffff'/>";
    // Leaves a blue stroke of width 3 behind for the shapes that follow.
    const QByteArray wide = "<rect x='50' y='40' width='9' height='9' stroke='#0000ff' stroke-width='3'/>";
    // Gives no stroke width, so it shows which one is in force. The pixel 4, 9 lies just left of
    // its edge at x = 5: a width of 3 turns it red, while a width of 1 leaves the white ground.
    const QByteArray frame = "<rect x='5' y='5' width='9' height='9' fill='none' stroke='#ff0000'/>";
    // In the opacity case the rectangle's own style names no opacity, so the group's 0.5 applies.
    // Black at one half over white gives 127.5, rounded to 128.
    const struct {
        const char* what;
        QByteArray shapes;
        QPoint point;
        QColor color;
    } cases[] = {
        {"no fill and no stroke", "<rect x='5' y='5' width='9' height='9' fill='none'/>", {5, 5}, Qt::black},
        {"width stays", wide + frame, {4, 9}, Qt::red},
        {"an ellipse resets it", wide + "<ellipse cx='70' cy='9' rx='4' ry='4'/>" + frame, {4, 9}, Qt::white},
        {"a line takes the last colour", wide + "<line x1='0' y1='9' x2='9' y2='9'/>", {4, 9}, Qt::blue},
        {"the nearest opacity",
         "<g style='opacity:0.5'><rect x='0' y='0' width='9' height='9' style='other:1'/></g>",
         {4, 4},
         {128, 128, 128}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(render(ground + c.shapes).pixelColor(c.point), c.color) << c.what;
}

TEST_F(DrawingTest, ReadsColoursItsOwnWay)
{
    // The function name may be in capitals, and 9.9 is cut to 9. "#fff" is read as the number
    // 0x000fff, hence 0, 15, 255 and not white. A colour name gives black, and "none" gives a
    // colour with alpha 0, whatever its case and leading space.
    const std::pair<const char*, QColor> cases[] = {
        {"RGB(255, 0, 9.9)", {255, 0, 9}},
        {"#FF8000", {255, 128, 0}},
        {"#fff", {0, 15, 255}},
        {"red", {0, 0, 0}},
        {" None", {0, 0, 0, 0}},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(SVGManager::colorSVG(text), color) << text;
}

TEST_F(DrawingTest, SkipsAndReportsAShapeThatCannotBeDrawn)
{
    // Complete geometry, so that in the cases that use it only the fill, the style or the link is
    // at fault.
    const QByteArray box = " x='0' y='0' width='9' height='9' ";
    const QByteArray cases[] = {
        "<rect x='0' y='0' width='9' fill='#ff0000'/>",
        "<rect" + box + "fill='rgb(256,0,0)'/>",
        "<rect" + box + "fill='#ff0000' style='opacity:1;'/>",
        "<rect" + box + "fill='#ff0000' style='opacity:2'/>",
        "<polygon points='1,x' fill='#ff0000'/>",
        "<image" + box + "href='missing.png'/>",
    };
    // A sound rectangle follows each broken shape. It must still appear, and as the only red, so a
    // broken shape that was partly drawn in red would widen the area and fail the test.
    for (const QByteArray& broken : cases) {
        QImage image;
        EXPECT_NE(standardErrorOf([&] {
                      image = render(broken + "<rect x='20' y='20' width='2' height='2' fill='#ff0000'/>");
                  }),
                  "")
            << QString(broken);
        EXPECT_EQ(areaOf(image, Qt::red), QRect(20, 20, 2, 2)) << QString(broken);
    }
    // A malformed transform is not skipped like the shapes above: the exception leaves render.
    EXPECT_THROW(render("<g transform='translate(1)'/>"), base::NumberFormatException);
    // Listing the elements follows references, so a group that uses itself would never end. The
    // depth limit turns that into an exception.
    EXPECT_EQ(failureOf([&] { std::ignore = drawingOf("<g id='a'><use xlink='#a'/></g>").getElements(); }),
              "level of svg tree > 100");

    // Each level of a reference to an ancestor would draw the levels below it twice over.
    ElementSVG endless = drawingOf("<g id='a'><use xlink='#a'/><rect id='b' x='1' y='1' width='5' height='5' "
                                   "fill='#ff0000'/><use xlink='#a'/></g>");
    // Painting copes with the same kind of cycle: the rectangle appears, and nothing is reported
    // as broken.
    EXPECT_EQ(standardErrorOf([&] { EXPECT_EQ(areaOf(endless.getImage(), Qt::red), QRect(1, 1, 5, 5)); }),
              "");
}

TEST_F(DrawingTest, DrawsTextInOneColour)
{
    // The start tag is left open, so the argument can add attributes before it closes the tag.
    const auto text = [&](const QByteArray& rest) {
        return render("<text x='5' y='30' font-size='20' fill='#ff0000' " + rest + "</text>");
    };
    const QImage plain = text(">Hg");
    // Reading the image as one array of 80 * 60 values relies on four bytes per pixel, with which
    // rows have no padding.
    const auto* pixels = reinterpret_cast<const QRgb*>(plain.constBits());
    // Exactly two colours means that the glyph edges are not smoothed.
    EXPECT_EQ(QSet<QRgb>(pixels, pixels + 80 * 60), QSet<QRgb>({qRgb(0, 0, 0), qRgb(255, 0, 0)}));
    // A weight of 599 still counts as normal, and 600 is the first bold one. The text before the
    // tspan is not drawn, or the image would differ from the plain "Hg".
    EXPECT_EQ(text("font-weight='599'>other<tspan>Hg</tspan>"), plain);
    EXPECT_NE(text("font-weight='600'>Hg"), plain);
}

TEST_F(DrawingTest, ReportsWhatLiesUnderAClick)
{
    // The point 20, 10 is the lower right corner of the moved rectangle, so the test also fixes
    // that a box includes its edges.
    const ClickLog log = click("<g id='group' transform='translate(10,0)'>"
                               "  <rect id='first' x='0' y='0' width='10' height='10'/>"
                               "  <ellipse cx='10' cy='10' rx='9' ry='4'/>"
                               "</g>"
                               "<polygon id='last' points='20.9,1 30,1 30,10'/>"
                               "<rect id='aside' x='1' y='2' width='3' height='4' transform='rotate(90)'/>",
                               {20, 10});
    // The group follows its child, as it is reported once its content is done. The ellipse lies
    // under the click too but has no id and gets no event, and the last rectangle is elsewhere.
    EXPECT_THAT(log.events, ElementsAre("start", "first", "group", "last", "end"));
    // Boxes hold two corners after the transform, not sorted. The rotated rectangle's corners 1, 2
    // and 4, 6 become -2, 1 and -6, 4, so its first x is the larger one. The polygon's 20.9 is cut
    // to 20.
    EXPECT_THAT(log.boxes,
                ElementsAre(Box{10, 0, 20, 10}, Box{15, 8, 25, 13}, Box{20, 1, 30, 10}, Box{-2, 1, -6, 4}));
}

TEST_F(DrawingTest, MarksTheSelectionWithMarchingDashesWithoutAClick)
{
    ElementSVG drawing = drawingOf("<rect id='a' x='0' y='10' width='30' height='20' fill='#ff0000'/>");
    const QImage unmarked = drawing.getImage();
    drawing.setSelectedResourceId("a");
    // Every paint moves the dashes on by one phase. There are three phases, so the fourth image
    // below must equal the first again.
    const QImage phases[] = {drawing.getImage(), drawing.getImage(), drawing.getImage()};

    // The phase that the dashes start with depends on how many paints came before.
    EXPECT_EQ(areaOf(phases[0], Qt::white) | areaOf(phases[1], Qt::white) | areaOf(phases[2], Qt::white),
              QRect(0, 8, 34, 24));
    // The dashes invert what lies below them: the black ground turns white, and red (255, 0, 0)
    // turns into cyan (0, 255, 255).
    EXPECT_TRUE(areaOf(phases[0], Qt::cyan).isValid()) << "inverted red";
    EXPECT_TRUE(phases[0] != phases[1] && phases[1] != phases[2]);
    EXPECT_EQ(drawing.getImage(), phases[0]);
    EXPECT_EQ(drawing.getImage(Indicator::Never), unmarked);

    // This switch is static and so applies to every drawing in the process. The guard turns it on
    // again however the test ends, or later tests would see no marks.
    SVGManager::setEnableIndicator(false);
    const auto restore = qScopeGuard([] { SVGManager::setEnableIndicator(true); });
    EXPECT_EQ(drawing.getImage(), unmarked);
}

TEST_F(DrawingTest, MapsEachPixelToTheLastElementThatCoversIt)
{
    ElementSVG drawing = drawingOf("<defs><rect id='part' x='0' y='50' width='5' height='5'/></defs>"
                                   "<g id='group'>"
                                   "  <rect x='0' y='0' width='30' height='30'/>"
                                   "  <rect id='child' x='5' y='5' width='10' height='10' style='opacity:1'/>"
                                   "</g>"
                                   "<rect id='frame' x='10' y='10' width='70' height='50' fill='none'/>"
                                   "<use xlink='#part'/>");
    const auto owner = [&](int x, int y) { return nameOf(drawing.getElementXY(x, y)); };
    // The order of the arguments matters: the answer is true only if the later element covers
    // pixels of the earlier one.
    const auto overlaps = [&](const char* earlier, const char* later) {
        return drawing.isOverlapping(*drawing.getElement(earlier), *drawing.getElement(later));
    };
    // The first rectangle has no id, so its pixels belong to the group. At 10, 10 the frame's
    // outline covers the child, but at 12, 12 the child remains, because the frame has no fill.
    // What a use element draws, as at 1, 51, belongs to nobody.
    EXPECT_THAT(
        (QStringList{owner(0, 0), owner(5, 5), owner(10, 10), owner(12, 12), owner(79, 59), owner(1, 51)}),
        ElementsAre("group", "child", "frame", "child", "frame", "nobody"));
    EXPECT_TRUE(overlaps("child", "frame"));
    EXPECT_FALSE(overlaps("frame", "child"));

    // A change of attribute must renew the map. At opacity 0 the child covers nothing, and its
    // pixels fall back to the group's rectangle.
    drawing.setAttribute("child", u"style", "opacity:0");
    EXPECT_EQ(owner(5, 5), "group");
    EXPECT_FALSE(overlaps("child", "frame"));
}

// The pixel map looks only at these areas.
TEST_F(DrawingTest, AShapeStaysInsideTheAreasThatItReports)
{
    const QByteArray cases[] = {
        "<polygon points='10,30 50,25 10,20' stroke-width='5'/>",
        "<line x1='20' y1='20' x2='40' y2='40' stroke-width='15'/>",
        "<ellipse cx='30' cy='30' rx='20' ry='9' stroke-width='8'/>",
        "<rect x='20' y='0' width='20' height='9' stroke-width='9' transform='rotate(40)'/>",
        "<text x='20' y='45' font-size='40' font-weight='700'>jÅf</text>",
    };
    for (const QByteArray& shape : cases) {
        const ElementSVG drawing = drawingOf(shape);
        QImage image(drawing.getSize(), QImage::Format_RGB32);
        // The shapes name no colour and come out black, so a white ground makes each of their
        // pixels visible.
        image.fill(Qt::white);
        QPainter painter(&image);
        const auto areas = RenderPass(painter, drawing).drawIsolated(*drawing.getRootElement().children()[0]);
        // Without this check a shape that drew nothing would pass the test below.
        EXPECT_TRUE(areaOf(image, Qt::black).isValid()) << QString(shape);
        // Wiping out the reported areas must remove the whole shape. Any black that is left was
        // drawn outside them.
        for (const QRect& area : areas)
            painter.fillRect(area, Qt::white);
        EXPECT_EQ(areaOf(image, Qt::black), QRect()) << QString(shape);
    }
}

TEST_F(DrawingTest, ASnapshotOutlivesItsFilesAndIgnoresLaterChanges)
{
    const QString picture = m_folder.writePicture("a.png", {4, 4}, Qt::red);
    ElementSVG drawing = drawingOf("<image id='a' x='0' y='0' width='4' height='4' href='a.png'/>");
    // The attribute and the file change only after this call, so the snapshot needs its own copy
    // of the elements and must already hold the picture's pixels.
    const auto snapshot = drawing.snapshot();
    drawing.setAttribute("a", u"x", "9");
    QFile::remove(picture);
    EXPECT_EQ(areaOf(snapshot->getImage(), Qt::red), QRect(0, 0, 4, 4));
}

} // namespace
} // namespace vendrel::drawing
