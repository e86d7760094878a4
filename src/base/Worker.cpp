#include "base/Worker.h"

#include "base/Exception.h"

#include <QThread>

#include <condition_variable>

namespace vendrel::base {

Worker::Worker(const QString& name, std::function<void(const std::stop_token&)> job)
    : m_thread(QThread::create([job = std::move(job), stop = m_stop.get_token()] {
          try {
              job(stop);
          } catch (const CancellationException&) {
              return;
          } catch (const std::exception& failure) {
              printStackTrace(failure);
          }
      }))
{
    m_thread->setObjectName(name);
    m_thread->start();
}

Worker::~Worker()
{
    requestStop();
    m_thread->wait();
}

bool Worker::isRunning() const
{
    return m_thread->isRunning();
}

void post(QObject* context, std::function<void()> step)
{
    QMetaObject::invokeMethod(
        context, [step = std::move(step)] { printingFailures(step); }, Qt::QueuedConnection);
}

void postAndWait(QObject* context, std::function<void()> step, const std::stop_token& stop)
{
    if (!tryPostAndWait(context, std::move(step), stop))
        throw CancellationException("Stopped while waiting for another thread");
}

bool tryPostAndWait(QObject* context, std::function<void()> step, const std::stop_token& stop)
{
    if (QThread::currentThread() == context->thread()) {
        step();
        return true;
    }

    struct Outcome {
        std::mutex mutex; ///< Guards the two results.
        std::condition_variable_any arrived;
        bool done = false;
        std::exception_ptr failure;
    };
    const auto outcome = std::make_shared<Outcome>();

    post(context, [outcome, step = std::move(step)] {
        std::exception_ptr failure;
        try {
            step();
        } catch (...) {
            failure = std::current_exception();
        }
        const std::scoped_lock lock(outcome->mutex);
        outcome->done = true;
        outcome->failure = failure;
        outcome->arrived.notify_all();
    });

    std::unique_lock lock(outcome->mutex);
    outcome->arrived.wait(lock, stop, [&] { return outcome->done; });
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
    return outcome->done;
}

} // namespace vendrel::base
