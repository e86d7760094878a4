#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <stop_token>

class QThread;

namespace vendrel::base {

/// A thread that runs one job. Destroying it asks the job to stop and waits for it. A failure that
/// leaves the job is printed, unless it is a CancellationException.
class Worker {
public:
    Worker(const QString& name, std::function<void(const std::stop_token&)> job);
    ~Worker();
    Q_DISABLE_COPY_MOVE(Worker)

    void requestStop() { m_stop.request_stop(); }
    [[nodiscard]] bool isRunning() const;

private:
    std::stop_source m_stop;
    std::unique_ptr<QThread> m_thread;
};

/// Queues `step` for the thread of `context`; it is dropped if `context` goes first. A failure is printed.
void post(QObject* context, std::function<void()> step);

/// Runs `step` on the thread of `context`, waits for it and passes its failure on.
///
/// A stop request ends the wait with a CancellationException, so that the other thread can safely wait
/// for this one. The step may then still run later: it must own everything that it uses.
void postAndWait(QObject* context, std::function<void()> step, const std::stop_token& stop = {});

/// As postAndWait(), but answers false when a stop request has ended the wait.
[[nodiscard]] bool tryPostAndWait(QObject* context, std::function<void()> step, const std::stop_token& stop);

} // namespace vendrel::base
