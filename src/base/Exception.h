#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace vendrel::base {

/// The root of the program's failures: a kind, a message and the failure that led to it, if any.
class Exception : public std::exception {
public:
    explicit Exception(QString message, std::exception_ptr cause = {});

    [[nodiscard]] virtual const char* kind() const { return "Exception"; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] std::exception_ptr cause() const { return m_cause; }
    [[nodiscard]] const char* what() const noexcept override { return m_utf8.constData(); }

    /// Throws a failure of this one's ordinary kind with another message.
    [[noreturn]] virtual void throwSameKind(const QString& message) const { throw Exception(message); }

    /// A copy of this failure, whole, whatever the type through which it is seen.
    [[nodiscard]] virtual std::exception_ptr captured() const { return std::make_exception_ptr(*this); }

private:
    QString m_message;
    QByteArray m_utf8;
    std::exception_ptr m_cause;
};

/// Declares a kind of failure that adds nothing to its base but its name.
#define VENDREL_EXCEPTION_KIND(Name, Base)                                                                   \
    class Name : public Base { /* NOLINT(bugprone-macro-parentheses) */                                      \
    public:                                                                                                  \
        explicit Name(QString message, std::exception_ptr cause = {})                                        \
            : Base(std::move(message), std::move(cause))                                                     \
        {                                                                                                    \
        }                                                                                                    \
        [[nodiscard]] const char* kind() const override { return #Name; }                                    \
        [[noreturn]] void throwSameKind(const QString& message) const override { throw Name(message); }      \
        [[nodiscard]] std::exception_ptr captured() const override                                           \
        {                                                                                                    \
            return std::make_exception_ptr(*this);                                                           \
        }                                                                                                    \
    }

VENDREL_EXCEPTION_KIND(IOException, Exception);
VENDREL_EXCEPTION_KIND(FileNotFoundException, IOException);
VENDREL_EXCEPTION_KIND(IllegalArgumentException, Exception);
VENDREL_EXCEPTION_KIND(NumberFormatException, IllegalArgumentException);
VENDREL_EXCEPTION_KIND(UnsupportedCharsetException, IllegalArgumentException);
VENDREL_EXCEPTION_KIND(IndexOutOfBoundsException, Exception);
VENDREL_EXCEPTION_KIND(CancellationException, Exception);

class ParseException : public Exception {
public:
    explicit ParseException(QString message, std::exception_ptr cause = {}, int errorOffset = 0)
        : Exception(std::move(message), std::move(cause)), m_errorOffset(errorOffset)
    {
    }

    [[nodiscard]] const char* kind() const override { return "ParseException"; }
    [[noreturn]] void throwSameKind(const QString& message) const override { throw ParseException(message); }
    [[nodiscard]] std::exception_ptr captured() const override { return std::make_exception_ptr(*this); }
    [[nodiscard]] int getErrorOffset() const { return m_errorOffset; }

private:
    int m_errorOffset;
};

[[nodiscard]] QString messageOf(const std::exception& failure);

/// The failure's kind and message, as diagnostics quote it.
[[nodiscard]] QString textOf(const std::exception& failure);

/// Writes the failure and its chain of causes to standard error.
void printStackTrace(const std::exception& failure);

/// Prints "Exception ", the failure and `phrase`, then the stack trace.
void printHandled(const std::exception& failure, const QString& phrase);

/// Prints "Fatal error ", the failure and `phrase`, then the stack trace, and ends the process.
[[noreturn]] void exitFatally(const std::exception& failure, const QString& phrase);

/// Ends the process with status -1, from any thread.
[[noreturn]] void exitFatally();

/// Runs `step` and prints a failure instead of passing it on. True when it ran to its end.
template <typename Step>
bool printingFailures(Step&& step)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const std::exception& failure) {
        printStackTrace(failure);
        return false;
    }
}

/// Calls `visitor` with the failure that `failure` holds.
template <typename Visitor>
auto visitFailure(const std::exception_ptr& failure, Visitor&& visitor)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& held) {
        return std::forward<Visitor>(visitor)(held);
    }
}

} // namespace vendrel::base
