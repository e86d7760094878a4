#pragma once

#include "base/Resource.h"

#include <QProcess>
#include <QTimer>

#include <chrono>
#include <optional>

namespace vendrel::converter {

using RowIcon = std::optional<base::IconFile>;

/// Follows one run. It must not destroy the run from its calls.
class QualcommParserListener {
public:
    virtual ~QualcommParserListener() = default;
    virtual void catchException(const QString& text, const RowIcon& icon) = 0;

    /// Called once, as an event of its own on the event loop, when the process is gone: never from inside
    /// the call that ended the run. `isSuccess` is what the converter's end line said.
    virtual void endProcess(bool isSuccess) = 0;
    virtual void msgProcess(const QString& text, const RowIcon& icon) = 0;

    /// As the converter gave it, which may be outside 0 to 100.
    virtual void setProgress(int percentage) = 0;
};

/// Owns a converter's process and turns its output into reports, on the event loop. The run ends with
/// the end line, a malformed line, the end of the output, a long silence or cancel(). Ending never waits:
/// the converter is asked to stop, killed when it has not within its grace time, and endProcess() follows
/// once it is gone.
class QualcommParser {
public:
    static constexpr std::chrono::milliseconds TIMER_PROCESS{10'000};
    static constexpr char FORMAT_INCORRECT[] = "Stream is incorret format";
    static constexpr char TIMED_OUT[] = "Timeout in Qualcomm Parser";

    /// How long a converter may go without an output line, for the runs that start from now on.
    static inline std::chrono::milliseconds timeout = TIMER_PROCESS;

    /// Starts the program, without a shell. Throws IOException when it cannot be started.
    QualcommParser(const QStringList& command, QualcommParserListener& listener);

    /// Ends the process without a report. A converter that still runs is waited for, at most for what is
    /// left of its grace time before it is killed: only for leaving the editor.
    ~QualcommParser();
    Q_DISABLE_COPY_MOVE(QualcommParser)

    /// Returns at once; endProcess() follows when the converter is gone.
    void cancel() { end(false); }

    /// Whether the converter's end line has reported success.
    [[nodiscard]] bool hasSucceeded() const { return m_cancel && m_isSuccess; }

private:
    void start(const QStringList& command);
    void readOutput();
    void outputEnded();
    void parser(const QByteArray& line);
    void cancelParserTask(const QString& message);
    void end(bool isSuccess);
    void signalGroup(int signal) const;
    void terminate();
    void kill();
    void processGone();

    QualcommParserListener& m_listener;
    QProcess m_process;
    qint64 m_processGroup = 0;
    QTimer m_timer;
    QTimer m_grace;    ///< From the request to stop to the kill.
    QByteArray m_line; ///< As much of the current line as has arrived.
    bool m_cancel = false;
    bool m_isSuccess = false;
    bool m_isReported = false;
};

} // namespace vendrel::converter
