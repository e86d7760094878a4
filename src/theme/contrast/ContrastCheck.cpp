/*
 * Runs a contrast check across two threads. The GUI thread marks the elements as checked and
 * copies the display drawings, the calling thread samples the copies, and the GUI thread then
 * turns the scores into conflict messages. The theme is only reached through the two GUI steps,
 * and each tests first whether it has been detached. The conversions between cutting score and
 * strictness level stand apart from this.
 */
#include "theme/contrast/ContrastCheck.h"

#include "base/Debug.h"
#include "base/Preferences.h"
#include "base/Worker.h"
#include "theme/DisplayBinding.h"
#include "theme/Theme.h"
#include "theme/contrast/AnalyzeData.h"

#include <QCoreApplication>
#include <QSet>

#include <atomic>

namespace vendrel::theme {

namespace {

constexpr char preferenceNode[] = "vendrel.framework.doc";
constexpr char cuttingScorePreference[] = "contrastCuttingScore";
constexpr double strictestScore = 0.01;

} // namespace

double ContrastCheck::check(const std::stop_token& stop)
{
    const std::scoped_lock lock(m_running);
    const base::Stopwatch stopwatch;
    QObject* gui = QCoreApplication::instance();

    // The posted step holds its own share of the snapshot and of this object, so both stay valid
    // however long the step lives.
    const auto snapshot = std::make_shared<Snapshot>();
    base::postAndWait(
        gui, [self = shared_from_this(), snapshot] { *snapshot = self->takeSnapshot(); }, stop);

    AnalyzeData data;
    double sum = 0;
    for (const auto& drawing : *snapshot)
        sum += data.analyze(*drawing, stop);

    // Results whose wait a stop request has ended are dropped, even when the GUI thread gets to them later.
    const auto abandoned = std::make_shared<std::atomic_bool>(false);
    base::printingFailures([&] {
        const auto step = [self = shared_from_this(), infos = data.infos(), abandoned] {
            if (!*abandoned)
                self->apply(infos);
        };
        if (!base::tryPostAndWait(gui, step, stop))
            *abandoned = true;
    });
    base::printLine(QString("ContrastCheck.check().end = %1 ms").arg(stopwatch.milliseconds()));
    // Each drawing weighs the same, whatever its size.
    return snapshot->empty() ? 0 : sum / static_cast<double>(snapshot->size());
}

ContrastCheck::Snapshot ContrastCheck::takeSnapshot()
{
    if (!m_theme)
        throw base::CancellationException("The theme was closed");
    // Marked before the copies are made, in the same GUI step: a colour edited while the sampling
    // runs is marked as changed again, and its conflict shows as dirty.
    for (FormatElement* element : m_theme->getResources()) {
        if (auto* checked = dynamic_cast<ContrastInterface*>(element))
            checked->setContrastChecked();
    }

    DisplayBinding binding(*m_theme);
    binding.loadPreviewSVG();
    Snapshot snapshot;
    for (const auto& drawing : binding.drawings())
        snapshot.push_back(drawing->snapshot());
    return snapshot;
}

void ContrastCheck::apply(const std::vector<ElementContrastInfo>& infos)
{
    if (!m_theme)
        return;
    ThemeMessageManager& manager = m_theme->getErrorManager();
    const double cuttingScore = getContrastCuttingScore();

    QSet<QString> conflictKeys;
    for (const ElementContrastInfo& info : infos) {
        FormatElement* fore = m_theme->getResource(info.getNameForeElement());
        FormatElement* back = m_theme->getResource(info.getNameBackElement());
        // Elements are looked up again by name, as the theme may have been edited since the
        // snapshot. A pair that lost one gets no key here, so an older message about it is removed
        // below.
        if (!fore || !back) {
            base::printLine("Error: fore=" + info.getNameForeElement());
            base::printLine("Error: back=" + info.getNameBackElement());
        } else if (info.getConflictScore() >= cuttingScore) {
            const auto conflict = std::make_shared<NonConformant>(*fore, *back, info);
            conflictKeys << conflict->getMessageKey();
            manager.addNonConformant(conflict);
        }
    }
    // What is left has become good enough, or its elements no longer meet.
    for (const ThemeMessagePtr& message : manager.getMessages()) {
        // Messages of other kinds are left alone.
        if (message->isConflict() && !conflictKeys.contains(message->getMessageKey()))
            manager.removeNonConformant(*message);
    }
    base::printLine("messages Added");
}

double ContrastCheck::getContrastCuttingScore()
{
    return base::Preferences::user(preferenceNode).getDouble(cuttingScorePreference, DEFAULT_CUTTING_SCORE);
}

void ContrastCheck::setContrastCuttingScore(double score)
{
    base::Preferences::user(preferenceNode).put(cuttingScorePreference, score);
}

int ContrastCheck::levelOfScore(double score)
{
    // Needed because scoreOfLevel() gives the strictest level 0.01 and not 0; the formula below
    // would turn 0.01 into level 9.
    if (score <= strictestScore)
        return strictestLevel;
    // Scores above 1 count as 1, level 0; 0.55 gives 4500 / 1000, cut to level 4. Scaling by 10000
    // first keeps the tenths whole: (1 - 0.9) * 10 falls just short of 1 and would be cut to 0.
    return static_cast<int>((10000 - std::min(score, 1.0) * 10000) / 1000);
}

double ContrastCheck::scoreOfLevel(int level)
{
    // Level 3 gives 0.7. Level 10 would give 0, and since a score equal to the cutting score is a
    // conflict, even pairs that pass the test would be reported.
    return level < strictestLevel ? (100 - 10 * level) / 100.0 : strictestScore;
}

} // namespace vendrel::theme
