#include "base/Exception.h"

#include "base/Debug.h"

#include <cstdio>
#include <cstdlib>

namespace vendrel::base {

namespace {

QString traceOf(const std::exception& failure)
{
    const auto* own = dynamic_cast<const Exception*>(&failure);
    if (!own || !own->cause())
        return textOf(failure);
    return textOf(failure) + "\nCaused by: " + visitFailure(own->cause(), traceOf);
}

} // namespace

Exception::Exception(QString message, std::exception_ptr cause)
    : m_message(std::move(message)), m_utf8(m_message.toUtf8())
{
    m_cause = std::move(cause);
}

QString messageOf(const std::exception& failure)
{
    return QString::fromUtf8(failure.what());
}

QString textOf(const std::exception& failure)
{
    const auto* own = dynamic_cast<const Exception*>(&failure);
    return QString(own ? own->kind() : "std::exception") + ": " + messageOf(failure);
}

void printStackTrace(const std::exception& failure)
{
    printErrorLine(traceOf(failure));
}

void printHandled(const std::exception& failure, const QString& phrase)
{
    printLine("Exception " + textOf(failure) + phrase);
    printStackTrace(failure);
}

void exitFatally(const std::exception& failure, const QString& phrase)
{
    printLine("Fatal error " + textOf(failure) + phrase);
    printStackTrace(failure);
    exitFatally();
}

void exitFatally()
{
    // Static destructors would run under the feet of the other threads.
    std::fflush(nullptr);
    std::_Exit(-1);
}

} // namespace vendrel::base
