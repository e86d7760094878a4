#pragma once

#include <QString>

namespace vendrel::sound {

class SoundListener {
public:
    virtual ~SoundListener() = default;

    /// The play is over, for whatever reason.
    virtual void closeSound() = 0;

    /// A WAV file has passed the check of its format.
    virtual void openSound() = 0;
    virtual void playSound() = 0;

    /// The play was stopped on request; closeSound() follows.
    virtual void stopSound() = 0;
};

/// Something for the user to read in a message box.
struct Notice {
    enum Kind { Message, Info, Warning };

    Kind kind;
    QString text;
};

/// The platform's player has given up on a file.
struct ControllerError {
    QString kind;
    QString message;
};

/// Hears why a file is not played. By then the manager is idle again.
class ControllerListener {
public:
    virtual ~ControllerListener() = default;
    virtual void controllerUpdate(const ControllerError& error) = 0;
    virtual void showNotice(const Notice& notice) = 0;
};

/// Plays a sound on the event loop of the GUI thread. Listeners must not destroy it from their calls.
class SoundManager {
public:
    virtual ~SoundManager() = default;

    [[nodiscard]] virtual qint64 getMicrosecondLength() const = 0;
    [[nodiscard]] virtual qint64 getMicrosecondPosition() const = 0;
    [[nodiscard]] virtual bool isPlay() const = 0;

    /// Returns at once. Does nothing while a play is running.
    virtual void play() = 0;

    /// From 0 for silence to 1 for full volume.
    virtual void setGain(int level) = 0;
    virtual void setMicrosecondPosition(qint64 position) = 0;

    /// The volume in decibels.
    virtual void setPan(int decibels) = 0;
    virtual void stop() = 0;

    /// Plays, and runs the event loop until the play is over.
    void waitPlay();

    /// Follows a slider that was moved to `position`. The small steps of the play itself are no seeks.
    void seek(qint64 position);

protected:
    /// What stands for the length while there is no sound to measure.
    static constexpr qint64 unknownLength = 100;
};

} // namespace vendrel::sound
