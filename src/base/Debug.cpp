#include "base/Debug.h"

#include "base/Text.h"

#include <atomic>
#include <cstdio>

namespace vendrel::base {

namespace {

std::atomic_bool tracing = true;

void writeTo(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fflush(stream);
}

} // namespace

void printLine(const QString& text)
{
    writeTo(stdout, text + '\n');
}

void printErrorLine(const QString& text)
{
    writeTo(stderr, text + '\n');
}

bool Debug::isTracing()
{
    return tracing;
}

void Debug::turnOn()
{
    tracing = true;
}

void Debug::turnOff()
{
    tracing = false;
}

void Debug::println(const QString& text)
{
    if (tracing)
        printLine(text);
}

void Debug::print(const QString& text)
{
    writeTo(stdout, text);
}

QString Stopwatch::seconds() const
{
    return decimalText(static_cast<double>(milliseconds()) / 1000.0) + 's';
}

} // namespace vendrel::base
