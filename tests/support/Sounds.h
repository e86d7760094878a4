#pragma once

#include "base/Installation.h"
#include "support/Support.h"

namespace vendrel::test {

struct Tone {
    double seconds = 0.3;
    const char* encoding = "signed-integer";
    int bits = 16;
    int sampleRate = 16000;
};

/// A WAV file made by the outside tool `sox`.
inline QString writeTone(const Folder& folder, const QString& name, const Tone& tone = {})
{
    run("sox",
        {"-n", "-t", "wav", "-c", "1", "-e", tone.encoding, "-b", QString::number(tone.bits), "-r",
         QString::number(tone.sampleRate), folder.path(name), "synth", QString::number(tone.seconds), "sine",
         "440", "vol", "0.5"});
    return folder.path(name);
}

/// A default sound of the catalogue.
inline QString shippedSound(const QString& group, const QString& name)
{
    return base::Installation::pathOf(base::referenceFolder + group + "/default/" + name);
}

/// Starts like an MP3 file, but no player makes sense of it.
inline QString writeDamagedMp3(const Folder& folder, const QString& name)
{
    return folder.write(name, "ID3" + QByteArray(3000, '\1'));
}

} // namespace vendrel::test
