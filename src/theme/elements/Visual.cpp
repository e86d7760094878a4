/*
 * Accepts a picture file after reading it, checking its size and, when a target size is defined,
 * drawing it onto a canvas of that size saved as a PNG copy. assign() runs these steps in order
 * and touches the old state once the new picture is ready, so a refusal leaves the element as it
 * was. The value is then the path of the file or of its copy. The held picture and its pool entry
 * go together in releaseContent().
 */
#include "theme/elements/Visual.h"

#include "base/Text.h"
#include "io/Files.h"
#include "io/image/ImagePool.h"
#include "io/xml/XmlElement.h"
#include "theme/Theme.h"

#include <QBuffer>
#include <QPainter>
#include <QScopeGuard>

namespace vendrel::theme {

using io::ImagePool;

namespace {

/// Nothing unless both children hold a number.
template <typename Pair>
std::optional<Pair> optionalPair(const io::XmlElement& definition, QStringView first, QStringView second)
{
    // Half a pair counts as none: a max_width without a max_height sets no maximum.
    const auto a = base::toInt(definition.childText(first).value_or(QString()));
    const auto b = base::toInt(definition.childText(second).value_or(QString()));
    return a && b ? std::optional(Pair(*a, *b)) : std::nullopt;
}

} // namespace

Visual::Visual(const io::XmlElement& definition, Theme& theme)
    : Resource(definition, theme),
      m_definedDimension(requiredInt(definition, u"width"), requiredInt(definition, u"height")),
      m_maxSize(optionalPair<QSize>(definition, u"max_width", u"max_height")),
      m_targetSize(optionalPair<QSize>(definition, u"target_width", u"target_height"))
{
    // The position matters just for the canvas. Unless both numbers are given, the picture goes to
    // the top left corner.
    if (m_targetSize)
        m_targetPos = optionalPair<QPoint>(definition, u"target_pos_x", u"target_pos_y").value_or(QPoint());
}

QImage Visual::getDefaultImage() const
{
    if (const auto url = getDefaultURL())
        return ImagePool::borrowImage(*url);
    throw base::FileNotFoundException("[" + getKey() + "] has no default picture");
}

QString Visual::sizeText() const
{
    const auto textOf = [](QSize size) { return QString("%1x%2").arg(size.width()).arg(size.height()); };
    // Gives "100x50", for example, or "100x50 - 200x80" with a maximum.
    return m_maxSize ? textOf(m_definedDimension) + " - " + textOf(*m_maxSize) : textOf(m_definedDimension);
}

bool Visual::assign(const QString& file)
{
    if (!io::isReadableFile(file))
        return false;

    // A package may hold any number of huge pictures: only one that is kept stays in the cache.
    auto evictSource = qScopeGuard([&file] { ImagePool::dispose(file); });
    QString stored = file;
    // A picture already at the target size needs neither check nor copy, which is also how undo
    // takes back an earlier copy. Without a target size the two are always unequal, so the size is
    // checked.
    if (const QImage picture = readPicture(file); picture.size() != m_targetSize) {
        checkSize(picture.size());
        if (m_targetSize)
            stored = copyOntoCanvas(picture, *m_targetSize, file);
    }
    // The stored file counts, not the source: a picture with an unlisted extension passes when it
    // was copied and "png" is listed.
    checkFormat(stored);
    if (stored == file)
        evictSource.dismiss();

    // Fetched before the old picture is released, so a failure here still changes nothing.
    const QImage accepted = ImagePool::getImage(stored);
    // Must precede storeFile(), because it drops the pool entry by the old path.
    releaseContent();
    m_currentImage = accepted;
    setChangedSinceLastCorrect(true);
    storeFile(stored);
    return true;
}

QImage Visual::readPicture(const QString& file)
{
    QImage picture;
    base::printingFailures([&] { picture = ImagePool::borrowImage(ImagePool::urlOf(file)); });
    // A failed read leaves the picture null and so ends as an unsupported format.
    if (picture.isNull())
        refuseFormat();
    return picture;
}

void Visual::checkSize(QSize size) const
{
    const int width = size.width();
    const int height = size.height();
    const int minWidth = m_definedDimension.width();
    const int minHeight = m_definedDimension.height();
    // The bounds are inclusive: for widths from 100 to 200, both 100 and 200 pass and 201 does
    // not.
    if (minWidth <= width && width <= getMaxWidth() && minHeight <= height && height <= getMaxHeight())
        return;
    if (m_maxSize)
        throw base::VRIllegalArgumentException(
            "Visual.wrongImageSizeRange",
            {getKey(), minWidth, minHeight, getMaxWidth(), getMaxHeight(), width, height});
    throw base::VRIllegalArgumentException("Visual.wrongImageSize",
                                           {getKey(), minWidth, minHeight, width, height});
}

QString Visual::copyOntoCanvas(const QImage& picture, QSize canvasSize, const QString& file) const
{
    QImage canvas(canvasSize, QImage::Format_ARGB32);
    // Zero is fully transparent in ARGB32, so the area that the picture leaves uncovered stays
    // clear.
    canvas.fill(0);
    QPainter painter(&canvas);
    // Copies pixels with their alpha instead of blending them. Parts beyond the canvas are cut
    // off.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(m_targetPos, picture);
    painter.end();

    QString copy;
    const bool written = base::printingFailures([&] {
        // For "back.jpg" the copy is "back.png" in the private folder. A failure in this block,
        // from creating the folder to writing, ends in the refusal below.
        copy = getTheme().createPrivateFolder() + '/' + base::beforeLastDot(base::fileNameOf(file)) + ".png";
        QBuffer png;
        if (!canvas.save(&png, "PNG"))
            throw base::IOException("Could not encode [" + copy + ']');
        io::writeFile(copy, png.data());
    });
    if (!written)
        refuseFormat();
    return copy;
}

void Visual::releaseContent()
{
    // The pool entry is dropped if a picture was held; the contrast check is asked for in either
    // case.
    if (!std::exchange(m_currentImage, {}).isNull())
        ImagePool::dispose(getFile());
    setContrastChanged();
}

bool Visual::isCorrect()
{
    // Resource::isCorrect() leaves this flag alone, so it is lowered here, for a failed check as
    // well.
    setChangedSinceLastCorrect(false);
    return Resource::isCorrect();
}

} // namespace vendrel::theme
