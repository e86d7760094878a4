#pragma once

#include "theme/contrast/NonConformant.h"

#include <stop_token>

namespace vendrel::drawing {
class ElementSVG;
}

namespace vendrel::theme {

/// Samples neighbouring pixels of drawings and gathers the scores by pair of elements.
class AnalyzeData {
public:
    /// Gives the mean score over all pixel pairs. Throws CancellationException when asked to stop.
    double analyze(drawing::ElementSVG& drawing, const std::stop_token& stop = {});

    /// In the order in which the pairs were first met, each with the orientation it had there.
    [[nodiscard]] const std::vector<ElementContrastInfo>& infos() const { return m_infos; }

private:
    [[nodiscard]] std::size_t indexOfPair(const QString& fore, const QString& back);

    std::vector<ElementContrastInfo> m_infos;
    QHash<std::pair<QString, QString>, std::size_t> m_indexByPair;
};

} // namespace vendrel::theme
