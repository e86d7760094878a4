/*
 * Plays real sound files through SoundSystem and compares the calls its listeners receive with an
 * expected order. The fixture is itself both kinds of listener and notes each call as a word,
 * which events() hands out and clears. Playing goes on in the background, so the tests wait with
 * ends() or eventually(), or block in waitPlay(). Files are made with writeTone() or taken from
 * the catalogue. The last test reads damaged headers without playing anything.
 */
#include "sound/SoundSystem.h"
#include "io/Files.h"
#include "sound/SoundHeader.h"
#include "support/Sounds.h"

#include <QBuffer>
#include <QProgressBar>
#include <QSlider>

namespace vendrel::sound {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundSystemTest : public testing::Test, SoundListener, ControllerListener {
protected:
    SoundSystemTest()
    {
        m_sound.addSoundListener(this);
        m_sound.addControl(&m_bar);
    }

    // Empties the list as well, so each check sees only what happened since the last one.
    QStringList events() { return std::exchange(m_events, {}); }
    bool ends()
    {
        // Waiting this way keeps the event loop running, which a plain sleep would not.
        return eventually([this] { return !m_sound.isPlay(); });
    }

    Folder m_folder;
    QProgressBar m_bar;
    QSlider m_slider;
    SoundSystem m_sound{this};

private:
    void closeSound() override { m_events << "close"; }
    void openSound() override { m_events << "open"; }
    void playSound() override { m_events << "play"; }
    void stopSound() override { m_events << "stop"; }
    void controllerUpdate(const ControllerError&) override { m_events << "error"; }
    void showNotice(const Notice& notice) override
    {
        m_events << (notice.kind == Notice::Warning ? "warning" : "message");
    }

    QStringList m_events;
};

TEST_F(SoundSystemTest, PlaysEachFormatToItsEndWithTrueProgress)
{
    // The space, # and % in the first name would break a path that is treated as a URL without
    // escaping.
    const QString files[] = {
        writeTone(m_folder, "pcm #1 100%.wav", {1.5}),
        writeTone(m_folder, "adpcm.wav", {1.5, "ima-adpcm", 4, 8000}),
        shippedSound("pimm", "sound_message.mid"),
        shippedSound("orvane", "sound_power_off.mp3"),
    };
    std::vector<double> shares;
    QObject::connect(&m_bar, &QProgressBar::valueChanged, &m_bar,
                     [&](int value) { shares.push_back(1.0 * value / m_bar.maximum()); });
    for (const QString& file : files) {
        SCOPED_TRACE(file);
        m_bar.reset();
        shares.clear();
        m_sound.setFile(file);
        m_sound.play();
        // A second play() while the sound runs must not add another event.
        m_sound.play();
        ASSERT_TRUE(ends());
        EXPECT_THAT(events(), ElementsAre("play", "close"));
        // A value strictly between one half and the end proves that progress moves along and does
        // not just jump to the maximum.
        EXPECT_THAT(shares, testing::Contains(testing::AllOf(testing::Gt(0.5), testing::Lt(1))));
        if (file.endsWith("wav")) {
            // The bar counts microseconds, so 1.5 seconds give 1'500'000. Only the WAV files have
            // a length chosen by this test.
            EXPECT_NEAR(m_bar.maximum(), 1'500'000, 50'000);
        }
    }
}

TEST_F(SoundSystemTest, StopsOnRequestAndForAnotherFile)
{
    // Two minutes are longer than eventually() waits, so the sound cannot reach its end by itself.
    const QString file = writeTone(m_folder, "long.wav", {120});
    m_sound.setFile(file);
    m_sound.play();
    m_sound.stop();
    // The second stop() finds nothing to stop and must stay silent.
    m_sound.stop();
    EXPECT_THAT(events(), ElementsAre("play", "stop", "close"));

    m_sound.play();
    // Waits until the sound is really under way before another file is set.
    ASSERT_TRUE(eventually([&] { return m_bar.value() > 0; }));
    m_sound.setFile(file);
    EXPECT_FALSE(m_sound.isPlay());
    EXPECT_THAT(events(), ElementsAre("play", "stop", "close"));
}

TEST_F(SoundSystemTest, ChecksTheFormatOfWavFilesInCapitalsOnly)
{
    // "open" is expected only for names in capitals. The last two cases play the same tone, which
    // is refused as .WAV but plays as .wav.
    const QStringList accepted{"open", "play", "close"};
    const struct {
        const char* name;
        Tone tone;
        QStringList events;
    } cases[] = {
        {"adpcm16.WAV", {0.1, "ima-adpcm", 4, 16000}, accepted},
        {"pcm8.WAV", {0.1, "unsigned-integer", 8, 8000}, accepted},
        {"adpcm22.WAV", {0.1, "ima-adpcm", 4, 22050}, {"warning"}},
        {"pcm16.WAV", {0.1, "signed-integer", 16, 8000}, {"warning"}},
        {"pcm16.wav", {0.1, "signed-integer", 16, 8000}, {"play", "close"}},
    };
    for (const auto& c : cases) {
        m_sound.setFile(writeTone(m_folder, c.name, c.tone));
        m_sound.waitPlay();
        EXPECT_EQ(events(), c.events) << c.name;
    }
}

TEST_F(SoundSystemTest, RefusesWhatIsNoSoundAndThenHasNoFile)
{
    m_sound.setFile(writeTone(m_folder, "good.wav"));
    EXPECT_THROW(m_sound.setFile(m_folder.path("missing.wav")), base::FileNotFoundException);
    EXPECT_THROW(m_sound.setFile(m_folder.path()), base::FileNotFoundException);
    EXPECT_THROW(m_sound.setFile(m_folder.write("text.mp3", "hello")), MediaException);
    // This file comes from the catalogue, but its format cannot be played.
    EXPECT_THROW(m_sound.setFile(shippedSound("tavik", "sound_message_voicemail.amr")), MediaException);

    // The file set first must be forgotten after the failures, so nothing plays, and the length is
    // the 100 reported without a file.
    m_sound.play();
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_EQ(m_sound.getMicrosecondLength(), 100);
}

TEST_F(SoundSystemTest, IsReadyAgainAfterAFailure)
{
    const QString file = writeDamagedMp3(m_folder, "sound.mp3");
    // Setting the file succeeds, because the damage shows only while playing.
    m_sound.setFile(file);
    m_sound.play();
    ASSERT_TRUE(ends());
    EXPECT_THAT(events(), ElementsAre("play", "close", "error"));

    QFile::remove(file);
    m_sound.play();
    EXPECT_THAT(events(), ElementsAre("message"));

    // Puts a good sound under the same name without another setFile(), so each start has to open
    // the file afresh. writeTone() writes WAV data here despite the ending.
    writeTone(m_folder, "sound.mp3");
    m_sound.waitPlay();
    EXPECT_THAT(events(), ElementsAre("play", "close"));
}

TEST_F(SoundSystemTest, ASliderSeeks)
{
    m_sound.addControl(&m_slider);
    m_sound.setFile(writeTone(m_folder, "long.wav", {600, "unsigned-integer", 8, 8000}));
    m_sound.play();
    ASSERT_TRUE(eventually([&] { return m_slider.value() > 0; }));
    // Jumps to 500 of 600 seconds. Plain playing could not get there within the time that
    // eventually() allows.
    m_slider.setValue(500'000'000);
    EXPECT_TRUE(eventually([&] { return m_bar.value() > 500'000'000; }));
}

TEST(SoundHeaderTest, SurvivesCutAndDamagedWavFiles)
{
    const Folder folder;
    const QByteArray good = io::readFile(writeTone(folder, "a.wav", {0.1, "ima-adpcm", 4, 8000}));
    // Takes the bytes by value, because the buffer works on them in place.
    const auto read = [](QByteArray bytes) {
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        return SoundHeader::read(in);
    };
    // Ends after the name "data" and the four bytes of its size, which is the least that a
    // readable header needs.
    const qsizetype headerSize = good.indexOf("data") + 8;
    for (qsizetype at = 0; at < headerSize; ++at) {
        EXPECT_FALSE(read(good.left(at))) << at;
        for (const char fill : {'\0', '\xFF'}) {
            // Four bytes are overwritten at each position, so every size field is at some point
            // all zeros or all ones. The latter is -1 if read as signed, and a length must not
            // come out negative. A refused header counts as 0 and passes.
            const auto header = read(QByteArray(good).replace(at, 4, QByteArray(4, fill)));
            EXPECT_GE(header.value_or(SoundHeader()).length.value_or(0), 0) << at;
        }
    }
}

} // namespace
} // namespace vendrel::sound
