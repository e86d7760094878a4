#pragma once

#include "converter/ExportFiles.h"
#include "converter/QualcommParser.h"

#include <memory>

namespace vendrel::converter {

/// Shows one export. It must not destroy the export from its calls.
class QualcommListener {
public:
    virtual ~QualcommListener() = default;
    virtual void setMessage(const QString& text, const RowIcon& icon) = 0;
    virtual void setProgress(int percentage) = 0;

    /// The converter is gone and the files are in order.
    virtual void processEnded() = 0;
};

/// One export: converts a temporary copy of a theme, which it takes over, into the target. Destroying
/// it stops the converter and puts the files in order without a report; since that waits for a converter
/// that is still running, only leaving the editor may destroy a running export.
class Qualcomm : private QualcommParserListener {
public:
    Qualcomm(const QString& source, const QString& target, QualcommListener& listener)
        : m_listener(listener), m_files(source, target)
    {
    }

    /// A converter that has reported success keeps its target, also when it has not ended yet.
    ~Qualcomm() override;
    Q_DISABLE_COPY_MOVE(Qualcomm)

    /// Starts the converter, once. A failure to do so is reported and ends the export.
    void process();

    /// Asks the converter to end and returns at once; processEnded() follows once it is gone. Does nothing
    /// unless the converter is running.
    void stop();

    /// From a successful start until processEnded().
    [[nodiscard]] bool isRunning() const { return m_parser && !m_hasEnded; }

private:
    void catchException(const QString& text, const RowIcon& icon) override { msgProcess(text, icon); }
    void endProcess(bool isSuccess) override;
    void msgProcess(const QString& text, const RowIcon& icon) override { m_listener.setMessage(text, icon); }
    void setProgress(int percentage) override { m_listener.setProgress(percentage); }

    /// False when `step` failed.
    bool reportingFailures(const std::function<void()>& step);

    QualcommListener& m_listener;
    bool m_started = false;
    bool m_hasEnded = false;
    ExportFiles m_files;
    std::unique_ptr<QualcommParser> m_parser; ///< Goes first: no converter may write to a restored target.
};

} // namespace vendrel::converter
