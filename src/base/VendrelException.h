#pragma once

#include "base/Exception.h"

#include <variant>
#include <vector>

namespace vendrel::base {

/// A value for one placeholder of a message pattern.
using MessageParam = std::variant<std::monostate, QString, int, double, std::exception_ptr>;
using MessageParams = std::vector<MessageParam>;

/// A failure for the user to read. Its message is a key, localized only where it is shown.
class VendrelException {
public:
    virtual ~VendrelException() = default;

    [[nodiscard]] virtual QString getMessage() const = 0;
    [[nodiscard]] QString getLocalizedMessage() const { return getMessage(); }
    [[nodiscard]] virtual const MessageParams& getMessageParams() const = 0;
    [[nodiscard]] virtual std::exception_ptr getCause() const = 0;
};

/// A key-carrying failure that handlers of the ordinary `Kind` catch too.
template <typename Kind>
class KeyCarrying : public Kind, public VendrelException {
public:
    explicit KeyCarrying(const QString& key, MessageParams params = {})
        : Kind(key), m_params(std::move(params))
    {
    }

    /// A parse failure at `errorOffset` of its input.
    KeyCarrying(const QString& key, int errorOffset,
                MessageParams params) requires std::is_same_v<Kind, ParseException>
        : Kind(key, {}, errorOffset), m_params(std::move(params))
    {
    }

    /// Takes its message, and a parse failure's offset, from `cause`, and keeps the cause whole.
    KeyCarrying(const Kind& cause, MessageParams params) : Kind(wrap(cause)), m_params(std::move(params)) {}

    [[nodiscard]] QString getMessage() const override { return Kind::message(); }
    [[nodiscard]] const MessageParams& getMessageParams() const override { return m_params; }
    [[nodiscard]] std::exception_ptr getCause() const override { return Kind::cause(); }
    [[nodiscard]] std::exception_ptr captured() const override { return std::make_exception_ptr(*this); }

private:
    static Kind wrap(const Kind& cause)
    {
        if constexpr (std::is_same_v<Kind, ParseException>)
            return Kind(cause.message(), cause.captured(), cause.getErrorOffset());
        else
            return Kind(cause.message(), cause.captured());
    }

    MessageParams m_params;
};

using VRIOException = KeyCarrying<IOException>;
using VRParseException = KeyCarrying<ParseException>;
using VRIllegalArgumentException = KeyCarrying<IllegalArgumentException>;
using VRNumberFormatException = KeyCarrying<NumberFormatException>;
using VRFileNotFoundException = KeyCarrying<FileNotFoundException>;

} // namespace vendrel::base
