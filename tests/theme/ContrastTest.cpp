/*
 * Tests how colours and pictures get into the preview drawings and how the rendered pairs are
 * scored for contrast. A check takes a snapshot of the theme, measures it, and then hands its
 * results back to become the theme's messages. When it runs on a worker, the snapshot and the
 * results each arrive as a queued call to qApp, so the tests filter those events to act between
 * them. Scores are compared as a map from message key to conflict score.
 */
#include "ThemeFixture.h"

#include "base/Worker.h"
#include "theme/DisplayBinding.h"
#include "theme/contrast/ContrastCheck.h"
#include "theme/contrast/ContrastChecker.h"
#include "theme/contrast/NonConformant.h"

#include <QCoreApplication>

namespace vendrel::theme {
namespace {

using namespace test;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

QColor opaque(QColor color)
{
    color.setAlpha(Color::opaqueAlpha);
    return color;
}

class ContrastTest : public ThemeFixture {
protected:
    ContrastTest()
    {
        // The score is static, so a value set by another test would otherwise still hold.
        ContrastCheck::setContrastCuttingScore(ContrastCheck::DEFAULT_CUTTING_SCORE);
        // This group has a drawing that is missing.
        create("mobile_pc");
    }

    static std::map<QString, double> conflicts()
    {
        std::map<QString, double> scores;
        for (const ThemeMessagePtr& message : theme().getErrors())
            scores[message->getMessageKey()] = dynamic_cast<NonConformant&>(*message).getConflictScore();
        return scores;
    }

    static std::map<QString, double> check()
    {
        theme().checkContrast();
        return conflicts();
    }

    /// Checks on a worker, and calls `meanwhile` between the snapshot and the arrival of the results.
    static void checkWhile(const std::function<void(base::Worker&)>& meanwhile)
    {
        struct Interruption : QObject {
            // Delivers the first queued call by hand, which takes the snapshot, then runs the step
            // and reports the event as handled so that it is not delivered twice. The step is
            // emptied before it is called, so events processed inside it cannot start it again.
            bool eventFilter(QObject* receiver, QEvent* event) override
            {
                if (receiver == qApp && event->type() == QEvent::MetaCall && step) {
                    receiver->event(event);
                    std::exchange(step, {})();
                    return true;
                }
                return false;
            }
            std::function<void()> step;
        } interruption;
        qApp->installEventFilter(&interruption);

        // The worker may post its call before the step is set; the event still waits until
        // eventually() runs this thread's loop.
        base::Worker worker("check", [check = theme().getContrastCheck()](auto stop) { check->check(stop); });
        interruption.step = [&] { meanwhile(worker); };
        ASSERT_TRUE(eventually([&] { return !worker.isRunning(); }));
        // The worker can end with its results still queued; this delivers them.
        QCoreApplication::processEvents();
        EXPECT_FALSE(interruption.step);
    }
};

TEST_F(ContrastTest, BindsColoursAndPicturesIntoTheDrawings)
{
    DisplayBinding binding(theme());
    const auto bound = [&](const char* id, QStringView attribute) {
        binding.loadPreviewSVG();
        return binding.getValue(id, attribute).value_or("nothing");
    };
    EXPECT_EQ(bound("mark", u"fill"), "rgb(255,0,0)");
    EXPECT_EQ(bound("mark", u"stroke"), "none");
    EXPECT_EQ(bound("text", u"stroke"), "rgb(0,0,0)");
    // An alpha of 100 means fully opaque here, not 100/255, while 128 gives 128/255 = 0.5019608.
    for (const auto& [alpha, style] :
         {std::pair(100, "opacity: 1.0"), {128, "opacity: 0.5019608"}, {0, "opacity: 0.0"}}) {
        slot<Color>("mark").set(QColor(1, 2, 3, alpha));
        EXPECT_EQ(bound("mark", u"style"), style);
    }

    const auto shown = [&] {
        binding.loadPreviewSVG();
        return binding.drawings().at(1)->getImage().pixelColor(20, 27);
    };
    slot("wallpaper").set(m_folder.writePicture("none.png", {40, 30}, Qt::red));
    EXPECT_EQ(shown(), QColor(Qt::red));
    // The name holds characters with a meaning in URLs: unescaped, # would cut it short and %41
    // would read as A.
    slot("wallpaper").set(m_folder.writePicture("é #%41?.png", {40, 30}, Qt::cyan));
    EXPECT_EQ(shown(), QColor(Qt::cyan));
    QFile::remove(slot<Visual>("wallpaper").getFile());
    EXPECT_THAT(bound("wallpaper", u"href"), HasText("images/black.png"));
    slot("wallpaper").clear();
    EXPECT_EQ(shown(), QColor(Qt::blue));
}

TEST_F(ContrastTest, ScoresTheRenderedPairs)
{
    // A pair is listed from the cutting score upwards, equality included: 0 lists even text|back
    // with its score of 0, and the 1 set below leaves only a full conflict.
    ContrastCheck::setContrastCuttingScore(0);
    EXPECT_THAT(standardOutputOf(check), HasText("Error: fore=decoration\nError: back=wallpaper\n"));
    EXPECT_THAT(conflicts(),
                ElementsAre(Pair("mark|panel", DoubleNear(0.41248, 1e-9)),
                            Pair("panel|wallpaper", DoubleNear(0.03508, 1e-9)), Pair("text|back", 0)));

    ContrastCheck::setContrastCuttingScore(1);
    slot<Color>("text").set(opaque(Qt::white));
    EXPECT_THAT(check(), ElementsAre(Pair("text|back", 1)));
    EXPECT_THAT(theme().getErrors().at(0)->localizedText(), HasText("100%"));
    EXPECT_EQ(messages().getNonConformantCounter(), 1);
}

TEST_F(ContrastTest, MeasuresTheThemeAsItIsNow)
{
    slot<Color>("mark").set(opaque(Qt::green));
    theme().getPreviewSvg().at(1)->setSelectedResourceId("mark");
    EXPECT_THAT(check(), ElementsAre(Pair("mark|panel", 1)));
    // An ignored pair keeps its mark when the next check finds it again.
    messages().ignoreNonConformant("mark|panel");
    EXPECT_THAT(check(), ElementsAre(Pair("mark|panel", 1)));
    EXPECT_TRUE(theme().getErrors().at(0)->isIgnored());

    // Through a transparent panel the mark meets the wallpaper instead.
    slot<Color>("panel").set(QColor(0, 255, 0, 0));
    EXPECT_TRUE(dynamic_cast<NonConformant&>(*theme().getErrors().at(0)).isDirty());
    slot("wallpaper").set(m_folder.writePicture("a.png", {40, 30}, Qt::green));
    EXPECT_THAT(check(), ElementsAre(Pair("mark|wallpaper", 1)));

    // Nothing is reported over a see-through wallpaper, yet the key ignored earlier is kept.
    slot("wallpaper").set(m_folder.writePicture("b.png", {40, 30}, Qt::transparent));
    EXPECT_THAT(check(), IsEmpty());
    EXPECT_THAT(messages().getIgnoredThemeMessageKeys(), ElementsAre("mark|panel"));
}

TEST_F(ContrastTest, TheThemeCanBeEditedOrClosedDuringACheck)
{
    slot<Color>("text").set(opaque(Qt::white));
    // The score of 1 belongs to the white text in the snapshot, so the message arrives already
    // marked dirty.
    checkWhile([](base::Worker&) { slot<Color>("text").set(opaque(Qt::black)); });
    ASSERT_THAT(conflicts(), ElementsAre(Pair("text|back", 1)));
    EXPECT_TRUE(dynamic_cast<NonConformant&>(*theme().getErrors().at(0)).isDirty());

    slot<Color>("text").set(opaque(Qt::white));
    // The results for the former theme must not reach the new one.
    checkWhile([this](base::Worker&) { create(); });
    EXPECT_THAT(conflicts(), IsEmpty());

    const auto orphan = theme().getContrastCheck();
    Doc::close(true);
    EXPECT_THROW(orphan->check(), base::CancellationException);
}

TEST_F(ContrastTest, ACancelledCheckChangesNoMessage)
{
    slot<Color>("text").set(opaque(Qt::white));
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(theme().checkContrast(stop.get_token()), base::CancellationException);

    // This thread waits for a worker that is waiting for it.
    {
        // The temporary is destroyed at once, and its destructor can return only if stopping also
        // ends the worker's own wait.
        base::Worker("check", [](auto stop) { theme().checkContrast(stop); });
    }
    QCoreApplication::processEvents();
    EXPECT_THAT(conflicts(), IsEmpty());

    // Stopped when only the results were left to arrive.
    struct StopBeforeResults : QObject {
        bool eventFilter(QObject* receiver, QEvent* event) override
        {
            // The first call is the snapshot and the second the results. The worker has ended by
            // the time the second is let through, and it must still change nothing.
            if (receiver == qApp && event->type() == QEvent::MetaCall && ++calls == 2) {
                worker->requestStop();
                EXPECT_TRUE(eventually([&] { return !worker->isRunning(); }));
            }
            return false;
        }
        int calls = 0;
        base::Worker* worker = nullptr;
    } stopBeforeResults;
    qApp->installEventFilter(&stopBeforeResults);
    base::Worker worker("check", [check = theme().getContrastCheck()](auto stop) { check->check(stop); });
    stopBeforeResults.worker = &worker;
    ASSERT_TRUE(eventually([&] { return !worker.isRunning(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(stopBeforeResults.calls, 2);
    EXPECT_THAT(conflicts(), IsEmpty());
}

TEST(ContrastCheckerTest, HeuristicsHaveStrictThresholds)
{
    const HPHeuristic hp;
    const MatizIntensityHeuristic hue;
    const BitShiftHeuristic bits;
    // Against black, HP fails at a channel sum of 400 and passes at 401. For the hue, 204/255 is
    // exactly 0.8, and from red a green of 153 turns by 36 of 360 degrees, exactly 0.1. For the
    // shift, 63 >> 6 is 0 and 64 >> 6 is 1, and one such channel is enough.
    const struct {
        const ContrastChecker& checker;
        QRgb ground, failing, passing;
    } cases[] = {
        {hp, 0x000000, qRgb(145, 255, 0), qRgb(146, 255, 0)},
        {hue, 0x000000, qRgb(204, 204, 204), qRgb(205, 205, 205)},
        {hue, 0xFF0000, qRgb(255, 153, 0), qRgb(255, 154, 0)},
        {hue, qRgb(147, 203, 111), qRgb(188, 189, 74), qRgb(188, 189, 73)}, // 0.1 apart, then 0.1000125
        {bits, 0x000000, qRgb(63, 63, 63), qRgb(0, 0, 64)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.checker.verifyContrast(c.ground, c.failing)) << c.checker.getName();
        EXPECT_TRUE(c.checker.verifyContrast(c.ground, c.passing)) << c.checker.getName();
    }

    EXPECT_STREQ(MatizIntensityHeuristic::NAME, "Matrix Intensity");
    ContrastCheckerManager manager;
    EXPECT_EQ(manager.get(2).getName(), MatizIntensityHeuristic::NAME);
    // The sum is an average of good weights for passed checkers and bad weights for failed ones:
    // about 0.883 for white on black and -0.643 for equal colours.
    EXPECT_DOUBLE_EQ(manager.sum(0x000000, 0xFFFFFF), (1.0 + 0.95 + 0.7) / 3);
    EXPECT_DOUBLE_EQ(manager.sum(0x123456, 0x123456), (-0.6 - 0.78 - 0.55) / 3);
    EXPECT_EQ(failureOf([&] { manager.get(0).setGoodWeight(2); }),
              "Invalid weight [2.0] is not in the range [-1.0 ... 1.0]");
}

} // namespace
} // namespace vendrel::theme
