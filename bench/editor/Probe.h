#pragma once

#include <QEvent>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace vendrel::bench {

/// Hands a figure to the process that started this one.
inline void reportFigure(const char* name, double value)
{
    std::printf("\nfigure %s %f\n", name, value);
    std::fflush(stdout);
}

inline double residentMebibytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

/// Reports "shown" once a window of at least 800 x 600 has been painted, and then runs a step.
class FirstPaint : public QObject {
public:
    FirstPaint(QObject& application, std::function<void()> then)
        : QObject(&application), m_then(std::move(then))
    {
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* window = event->type() == QEvent::Paint ? qobject_cast<QWidget*>(watched) : nullptr;
        if (!window || !window->isWindow() || window->width() < 800)
            return false;
        parent()->removeEventFilter(this);
        const auto painted = [this] {
            reportFigure("shown", 0);
            m_then();
        };
        QMetaObject::invokeMethod(this, painted, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace vendrel::bench
