#pragma once

#include <memory>
#include <mutex>
#include <stop_token>
#include <vector>

namespace vendrel::drawing {
class ElementSVG;
}

namespace vendrel::theme {

class ElementContrastInfo;
class Theme;

/// Measures a theme's display drawings and keeps the theme's conflict messages in step with the result.
/// A worker shares it with the theme, which may be edited or closed while a check runs.
class ContrastCheck : public std::enable_shared_from_this<ContrastCheck> {
public:
    static constexpr double DEFAULT_CUTTING_SCORE = 0.5;

    explicit ContrastCheck(Theme& theme) : m_theme(&theme) {}

    /// Samples on the calling thread, and waits for the GUI thread to take a snapshot before and to
    /// change the messages after. Gives the mean score of the drawings. Throws CancellationException
    /// when asked to stop while sampling, or when the theme is gone; asked to stop while waiting for the
    /// messages to change, it leaves them as they were.
    double check(const std::stop_token& stop = {});

    /// The theme is about to go.
    void detach() { m_theme = nullptr; }

    /// The lowest score that counts as a conflict; a preference.
    [[nodiscard]] static double getContrastCuttingScore();
    static void setContrastCuttingScore(double score);

    /// Strictness runs from level 0, which reports only equal colours, to this one.
    static constexpr int strictestLevel = 10;
    [[nodiscard]] static int levelOfScore(double score);
    [[nodiscard]] static double scoreOfLevel(int level);

private:
    using Snapshot = std::vector<std::unique_ptr<drawing::ElementSVG>>;

    [[nodiscard]] Snapshot takeSnapshot();
    void apply(const std::vector<ElementContrastInfo>& infos);

    Theme* m_theme;       ///< Touched on the GUI thread only.
    std::mutex m_running; ///< Held for a whole check, so that results arrive in the order of their snapshots.
};

} // namespace vendrel::theme
