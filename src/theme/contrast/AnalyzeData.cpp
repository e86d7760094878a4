/*
 * Renders a drawing and compares each pixel with its right and lower neighbour. Where the two
 * belong to different elements that overlap, the colours are scored, and the score goes both into
 * the drawing's mean and into the record of that pair of elements. The records stay between calls,
 * so one object gathers the pairs of several drawings.
 */
#include "theme/contrast/AnalyzeData.h"

#include "drawing/ElementSVG.h"
#include "drawing/PixelMap.h"
#include "theme/contrast/ContrastMeasures.h"

namespace vendrel::theme {

using drawing::PixelMap;

namespace {

void throwIfStopped(const std::stop_token& stop)
{
    if (stop.stop_requested())
        throw base::CancellationException("The contrast check was cancelled");
}

} // namespace

double AnalyzeData::analyze(drawing::ElementSVG& drawing, const std::stop_token& stop)
{
    throwIfStopped(stop);
    const QImage image = drawing.getImage(drawing::Indicator::Never);
    const PixelMap& map = drawing.getPixelMap();

    // An id may be listed more than once; its first position stands for all of them.
    QStringList ids;
    std::vector<int> firstPosition;
    for (const io::XmlElement* element : drawing.getElements()) {
        ids << element->requiredAttribute(u"id");
        firstPosition.push_back(drawing.getElementIndex(ids.last()));
    }

    // Spares the string lookup in indexOfPair() for all but the first sample of a pair in this
    // drawing.
    QHash<qsizetype, std::size_t> infoByPositions;
    const auto sample = [&](qint16 owner, qint16 neighbour, QRgb color, QRgb neighbourColor) {
        if (owner == PixelMap::nobody || neighbour == PixelMap::nobody)
            return 0.0;
        // The element listed earlier counts as the one behind.
        const auto [back, fore] = std::minmax(firstPosition[owner], firstPosition[neighbour]);
        if (!map.isOverlapping(back, fore))
            return 0.0;
        // One number per pair, as fore is below ids.size(): with 10 ids, back 2 and fore 7 give
        // 27.
        const qsizetype positions = back * ids.size() + fore;
        auto info = infoByPositions.constFind(positions);
        if (info == infoByPositions.cend())
            info = infoByPositions.insert(positions, indexOfPair(ids.at(fore), ids.at(back)));
        const double score = contrast::getConflictScore(color, neighbourColor);
        m_infos[*info].addAnalyze(score);
        return score;
    };

    // The last column and row serve only as neighbours, so x + 1 and y + 1 stay inside the image.
    const int columns = image.width() - 1;
    const int rows = image.height() - 1;
    double sum = 0;
    for (int y = 0; y < rows; ++y) {
        throwIfStopped(stop);
        const qint16* owners = map.row(y);
        const qint16* ownersBelow = map.row(y + 1);
        const auto* colors = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* colorsBelow = reinterpret_cast<const QRgb*>(image.constScanLine(y + 1));
        for (int x = 0; x < columns; ++x) {
            if (owners[x] != owners[x + 1])
                sum += sample(owners[x], owners[x + 1], colors[x], colors[x + 1]);
            if (owners[x] != ownersBelow[x])
                sum += sample(owners[x], ownersBelow[x], colors[x], colorsBelow[x]);
        }
    }
    // Pairs inside one element add nothing to the sum but count in the divisor.
    return columns > 0 && rows > 0 ? sum / (2.0 * columns * rows) : 0;
}

std::size_t AnalyzeData::indexOfPair(const QString& fore, const QString& back)
{
    // Sorted, so that both orientations of a pair share one record.
    const std::pair<QString, QString> pair = std::minmax(fore, back);
    if (!m_indexByPair.contains(pair)) {
        m_indexByPair.insert(pair, m_infos.size());
        m_infos.emplace_back(fore, back);
    }
    return m_indexByPair.value(pair);
}

} // namespace vendrel::theme
