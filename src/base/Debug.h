#pragma once

#include <QElapsedTimer>
#include <QString>

namespace vendrel::base {

/// Diagnostics, written at once and from any thread.
void printLine(const QString& text);
void printErrorLine(const QString& text);

/// The switch of the trace lines on standard output; on from the start.
namespace Debug {

[[nodiscard]] bool isTracing();
void turnOn();
void turnOff();

/// Writes a line while the switch is on.
void println(const QString& text);

/// Writes the text whatever the switch.
void print(const QString& text);

} // namespace Debug

/// Times a step for its trace line.
class Stopwatch {
public:
    Stopwatch() { m_timer.start(); }

    [[nodiscard]] qint64 milliseconds() const { return m_timer.elapsed(); }

    /// The elapsed time in the form "1.25s".
    [[nodiscard]] QString seconds() const;

private:
    QElapsedTimer m_timer;
};

} // namespace vendrel::base
