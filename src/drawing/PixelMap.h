#pragma once

#include <QImage>

#include <vector>

namespace vendrel::drawing {

class ElementSVG;

/// Which addressable element of a drawing owns each pixel, the last one in its list that covers it,
/// and which elements were drawn over which. Elements are named by their index in that list.
class PixelMap {
public:
    static constexpr qint16 nobody = -1;

    explicit PixelMap(ElementSVG& drawing);

    [[nodiscard]] const qint16* row(int y) const { return m_owners.data() + qsizetype(y) * m_size.width(); }

    /// Whether `later` took over some pixel directly from `earlier`.
    [[nodiscard]] bool isOverlapping(int earlier, int later) const
    {
        return m_overlaps[earlier * m_count + later];
    }

private:
    void claimAndClear(QImage& canvas, const QRect& area, qint16 element);

    QSize m_size;
    std::size_t m_count;
    std::vector<qint16> m_owners;
    std::vector<bool> m_overlaps;
};

} // namespace vendrel::drawing
