/*
 * Checks two ways of passing calls on: a listener list that changes while it notifies, and a
 * worker thread that hands steps to the GUI thread and waits for them.
 */
#include "base/ListenerList.h"
#include "base/Worker.h"
#include "support/Support.h"

#include <QThread>

namespace vendrel::base {
namespace {

TEST(ListenerListTest, MayChangeDuringANotification)
{
    using Listener = std::function<void()>;
    ListenerList<Listener> list;
    QString calls;
    Listener removed = [&] { calls += "removed "; };
    Listener added = [&] { calls += "added "; };
    // In the first round the removed listener is no longer called and the added one not yet. The
    // second round calls both "first" and "added", and addOnce adds no duplicate.
    Listener first = [&] {
        calls += "first ";
        list.remove(&removed);
        list.addOnce(&added);
    };
    list.add(&first);
    list.add(&removed);

    list.notify(&Listener::operator());
    list.notify(&Listener::operator());
    EXPECT_EQ(calls, "first first added ");
}

TEST(WorkerTest, GetsTheFailureOfAStepOnTheGuiThread)
{
    QObject context;
    QString failure;
    const Worker worker("test", [&](const std::stop_token& stop) {
        failure = test::failureOf([&] {
            postAndWait(
                &context,
                [&] { throw IOException(QThread::currentThread() == context.thread() ? "gui" : "worker"); },
                stop);
        });
    });
    // The failure is read only after the worker has ended, so the threads don't share it.
    ASSERT_TRUE(test::eventually([&] { return !worker.isRunning(); }));
    EXPECT_EQ(failure, "gui");
}

TEST(WorkerTest, CanBeJoinedWhileItWaitsForTheGuiThread)
{
    QObject context;
    bool wentOn = false;
    {
        const Worker worker("test", [&](const std::stop_token& stop) {
            postAndWait(
                &context, [] {}, stop);
            wentOn = true;
        });
    }
    // Nothing served the posted step, so the destructor had to break off the wait, and the
    // worker's code after it never ran.
    EXPECT_FALSE(wentOn);
}

} // namespace
} // namespace vendrel::base
