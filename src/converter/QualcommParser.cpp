#include "converter/QualcommParser.h"

#include "base/Exception.h"
#include "converter/ConverterLine.h"

#include <csignal>
#include <unistd.h>

namespace vendrel::converter {

namespace {

/// What a line holds beyond this is dropped, so that endless output cannot fill the memory.
constexpr int maxLineLength = 4096;

/// The time that a converter gets to remove its files before it is killed.
constexpr int graceMilliseconds = 3000;

base::IconFile iconOf(const ConverterLine& line)
{
    using namespace base::Resource;
    if (line.type == ConverterLine::WARN)
        return imageIconWarning2;
    if (line.type == ConverterLine::INFO)
        return imageIconInfo;
    return line.isSuccess ? imageIconOK : imageIconBad;
}

} // namespace

QualcommParser::QualcommParser(const QStringList& command, QualcommParserListener& listener)
    : m_listener(listener)
{
    start(command);
    // Output that arrives after the end is read and dropped, so that a converter never blocks on it.
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_timer, [this] { readOutput(); });
    QObject::connect(&m_process, &QProcess::finished, &m_timer, [this] { processGone(); });
    m_timer.callOnTimeout([this] { cancelParserTask(TIMED_OUT); });
    m_timer.start(timeout);
    m_grace.setSingleShot(true);
    m_grace.callOnTimeout([this] { kill(); });
}

QualcommParser::~QualcommParser()
{
    m_process.disconnect(&m_timer);
    if (!std::exchange(m_cancel, true))
        terminate();
    if (m_process.state() == QProcess::NotRunning)
        return;
    // What is left of the grace time; nothing when the kill is already due.
    if (m_process.waitForFinished(std::max(0, m_grace.remainingTime())))
        return;
    kill();
    m_process.waitForFinished(graceMilliseconds);
}

void QualcommParser::start(const QStringList& command)
{
    if (command.isEmpty())
        throw base::IOException("Empty command");
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());

    // A group of its own lets a stop reach whatever a wrapper script has started.
    m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
    m_process.start(command.first(), command.mid(1));
    if (!m_process.waitForStarted())
        throw base::IOException("Cannot run program \"" + command.first() + "\": " + m_process.errorString());
    m_processGroup = m_process.processId();
}

void QualcommParser::readOutput()
{
    for (const char byte : m_process.readAllStandardOutput()) {
        if (m_cancel)
            return;
        if (byte == '\n' || byte == '\r') {
            m_timer.start();
            parser(std::exchange(m_line, {}));
        } else if (m_line.size() < maxLineLength) {
            m_line += byte;
        }
    }
}

void QualcommParser::outputEnded()
{
    readOutput();
    if (!m_cancel)
        parser(m_line);
    if (!m_cancel)
        cancelParserTask(FORMAT_INCORRECT);
}

void QualcommParser::parser(const QByteArray& line)
{
    const ConverterLine decoded = ConverterLine::decode(QString::fromLocal8Bit(line));
    switch (decoded.type) {
    case ConverterLine::Ignored:
        break;
    case ConverterLine::Malformed:
        cancelParserTask(FORMAT_INCORRECT);
        break;
    case ConverterLine::PROG:
        m_listener.setProgress(decoded.progress);
        break;
    case ConverterLine::END:
        m_listener.msgProcess(decoded.text, iconOf(decoded));
        m_listener.setProgress(100);
        end(decoded.isSuccess);
        break;
    default:
        m_listener.msgProcess(decoded.text, iconOf(decoded));
    }
}

void QualcommParser::cancelParserTask(const QString& message)
{
    cancel();
    m_listener.setProgress(100);
    m_listener.catchException(message, std::nullopt);
}

void QualcommParser::end(bool isSuccess)
{
    if (std::exchange(m_cancel, true))
        return;
    m_isSuccess = isSuccess;
    m_timer.stop();
    terminate();
    // Its own event, so that the report never comes from inside the call that ended the run.
    if (m_process.state() == QProcess::NotRunning)
        QTimer::singleShot(0, &m_timer, [this] { processGone(); });
}

void QualcommParser::signalGroup(int signal) const
{
    // A group of 0 would be the editor's own.
    if (m_processGroup > 0)
        ::killpg(static_cast<pid_t>(m_processGroup), signal);
}

void QualcommParser::terminate()
{
    signalGroup(SIGTERM);
    if (m_process.state() != QProcess::NotRunning)
        m_grace.start(graceMilliseconds);
}

void QualcommParser::kill()
{
    signalGroup(SIGKILL);
    m_process.kill();
}

void QualcommParser::processGone()
{
    if (!m_cancel)
        return outputEnded();
    if (std::exchange(m_isReported, true))
        return;
    m_grace.stop();
    m_listener.endProcess(m_isSuccess);
}

} // namespace vendrel::converter
