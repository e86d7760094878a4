/*
 * Makes the material that the benchmarks measure: a repeatable list of shapes, and a small
 * catalogue of theme groups written to the scratch folder. writeGroup() turns the shapes into an
 * SVG drawing and an XML description, with one slot or colour entry per shape. The first request
 * for a group installs the catalogue and points the program at it; later requests only look the
 * group up by model name. Since shapesOf() starts from a fixed seed, the drawings in the catalogue
 * match the shapes that the bare benchmarks paint themselves.
 */
#include "Workload.h"

#include "base/Installation.h"
#include "io/Files.h"
#include "io/Storage.h"
#include "theme/catalogue/MobileGroupManager.h"

#include <QDir>
#include <QRandomGenerator>

#include <mutex>

namespace vendrel::bench {

namespace {

constexpr QSize iconSize(24, 24);

QString referencePath(const QString& name)
{
    return scratchPath(base::referenceFolder + name);
}

// Each step replaces the lowest-numbered marker that is left, wherever it occurs: "%1,%2 %1" with
// 3 and 4 becomes "3,%2 3" and then "3,4 3". Text put in early must not contain such markers
// itself, or a later step would fill them.
template <typename... Numbers>
QString filled(QString pattern, Numbers... numbers)
{
    ((pattern = pattern.arg(numbers)), ...);
    return pattern;
}

/// The start of its element.
QString tagOf(const Shape& shape)
{
    const QRect& box = shape.box;
    const QString place =
        filled("x='%1' y='%2' width='%3' height='%4'", box.x(), box.y(), box.width(), box.height());
    // The element's name comes first and ends at a space, because writeGroup() cuts it out again
    // for the closing tag.
    switch (shape.kind) {
    case Shape::Rect:
        return "rect " + place;
    case Shape::Ellipse:
        return filled("ellipse cx='%1' cy='%2' rx='%3' ry='%4'", box.x() + box.width() / 2,
                      box.y() + box.height() / 2, box.width() - 1, box.height() - 1);
    case Shape::Line:
        return filled("line x1='%1' y1='%2' x2='%3' y2='%4'", box.left(), box.top(), box.right(),
                      box.bottom());
    case Shape::Polygon:
        return filled("polygon points='%1,%2 %3,%2 %1,%4'", box.left(), box.top(), box.right(), box.bottom());
    case Shape::Text:
        return filled("text x='%1' y='%2' font-size='%3'", box.left(), box.bottom(), Shape::fontPixels + 1);
    default:
        return "image href='icon.png' " + place;
    }
}

QString pictureSlot(const QString& key, QSize size)
{
    return filled("<image><key>%1</key><domain>Theme</domain><default_value>icon.png</default_value>"
                  "<format>png</format><width>%2</width><height>%3</height></image>\n",
                  key, size.width(), size.height());
}

void writeGroup(const QString& id, int shapeCount, QString resources)
{
    QString drawing = filled("<svg width='%1' height='%2'>\n", screenSize.width(), screenSize.height());
    QString colors;
    int shapeNumber = 0;
    int colorIndex = 0;
    // An image shape becomes a picture slot, any other a colour. With 200 shapes, numbers 5, 11
    // and so on up to 197 are images, which gives 33 slots and 167 colours. The colour index
    // counts colours alone and so has no gaps.
    for (const Shape& shape : shapesOf(shapeCount)) {
        const QString key = "shape" + QString::number(shapeNumber++);
        const QString tag = tagOf(shape);
        drawing +=
            filled("<%1 id='%2' fill='%3' stroke='%3' style='opacity: 1.0'>%4</%5>\n", tag, key,
                   shape.color.name(), shape.kind == Shape::Text ? Shape::text : "", tag.section(' ', 0, 0));
        if (shape.kind == Shape::Image) {
            resources += pictureSlot(key, iconSize);
        } else {
            colors += filled("<color><key>%1</key><index>%2</index><status>active</status>"
                             "<default_color red='%3' green='%4' blue='%5' alpha='100'/></color>\n",
                             key, colorIndex++, shape.color.red(), shape.color.green(), shape.color.blue());
        }
    }
    io::writeFile(referencePath(id + ".svg"), (drawing + "</svg>").toUtf8());

    QString summary;
    for (const char* key : {"watermark", "headline", "Title:", "Resolution:"})
        summary += filled(
            "<txt><key>%1</key><default_value>240x320 pixels</default_value><size>20</size></txt>", key);
    // The id also serves as the model name, which is what groupOf() searches by.
    io::writeFile(referencePath(id + ".xml"),
                  filled(R"(<group>
        <group_description>
            <group_id>%1</group_id><family_name>mobile_pb</family_name>
            <model><model_name>%1</model_name></model>
            <display id="main" width="240" height="320"><svg>%1.svg</svg></display>
        </group_description>
        <group_definition>
            <color_scheme><color_body>%2</color_body></color_scheme>
            <summary><key>summary</key><summary_body>%3</summary_body></summary>
            <resources>%4</resources>
        </group_definition></group>)",
                         id, colors, summary, resources)
                      .toUtf8());
}

void installCatalogue()
{
    QDir().mkpath(referencePath(""));
    io::writeFile(referencePath("config.dtd"), base::readReference("config.dtd"));
    io::writeFile(referencePath("grouplist.txt"), "200.xml\n800.xml\npackage.xml\n");
    iconPicture().save(referencePath("icon.png"));

    QString resources;
    for (int number = 0; number < pictureCount; ++number)
        resources += pictureSlot("picture" + QString::number(number), pictureSize);
    for (int number = 0; number < soundCount; ++number) {
        resources += filled("<sound><key>sound%1</key><domain>Theme</domain><format>mp3</format>"
                            "<max_length>30</max_length></sound>\n",
                            number);
    }
    writeGroup("200", 200, {});
    writeGroup("800", 800, {});
    writeGroup("package", 200, resources);
    // Comes last, so that config.dtd is read while the former folder still applies and the
    // catalogue is complete before it is used.
    base::Installation::setFolder(scratchPath(""));
}

theme::MobileGroup& groupOf(const QString& id)
{
    static std::once_flag installed;
    std::call_once(installed, installCatalogue);
    return *theme::MobileGroupManager::getInstance().getBestMatchingGroupsByModel({id}).at(0);
}

} // namespace

std::vector<Shape> shapesOf(int count)
{
    QRandomGenerator random(1);
    // The ground counts as the first shape, so the loop begins at 1. Kinds then go round: 1 is an
    // ellipse, 5 an image and 6 a rectangle again.
    std::vector<Shape> shapes{{Shape::Rect, QRect({}, screenSize), Qt::white}};
    for (int number = 1; number < count; ++number) {
        const auto kind = static_cast<Shape::Kind>(number % Shape::KindCount);
        // bounded() leaves out its upper end: widths run from 10 to 49, heights from 10 to 39.
        // Braces fix the order of the calls from left to right, which keeps the sequence
        // repeatable.
        const QSize size =
            kind == Shape::Image ? iconSize : QSize{random.bounded(10, 50), random.bounded(10, 40)};
        const QPoint corner{random.bounded(screenSize.width() - size.width()),
                            random.bounded(screenSize.height() - size.height())};
        // fromRgb() ignores the alpha bits, so the colour is opaque whatever number comes.
        shapes.push_back({kind, {corner, size}, QColor::fromRgb(random.generate())});
    }
    return shapes;
}

QImage iconPicture()
{
    QImage icon(iconSize, QImage::Format_ARGB32);
    icon.fill(QColor(200, 40, 40, 220));
    return icon;
}

theme::MobileGroup& drawingGroup(int shapeCount)
{
    return groupOf(QString::number(shapeCount));
}

theme::MobileGroup& packageGroup()
{
    return groupOf("package");
}

QStringList packageGroupFiles()
{
    return {referencePath("package.xml"), referencePath("package.svg")};
}

QString scratchPath(const QString& name)
{
    return io::Storage::getPathname(io::Storage::TEMP, name);
}

} // namespace vendrel::bench
