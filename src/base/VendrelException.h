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

    /// Takes its message, and a parse failure's offset, from `cause`.
    KeyCarrying(const Kind& cause, MessageParams params) : Kind(wrap(cause)), m_params(std::move(params)) {}

    [[nodiscard]] QString getMessage() const override { return Kind::message(); }
    [[nodiscard]] const MessageParams& getMessageParams() const override { return m_params; }
    [[nodiscard]] std::exception_ptr getCause() const override { return Kind::cause(); }

private:
    static Kind wrap(const Kind& cause)
    {
        const auto* keyed = dynamic_cast<const KeyCarrying*>(&cause);
        const auto held = keyed ? std::make_exception_ptr(*keyed) : std::make_exception_ptr(cause);
        if constexpr (std::is_same_v<Kind, ParseException>)
            return Kind(cause.message(), held, cause.getErrorOffset());
        else
            return Kind(cause.message(), held);
    }

    MessageParams m_params;
};

using VRIOException = KeyCarrying<IOException>;
using VRParseException = KeyCarrying<ParseException>;
using VRIllegalArgumentException = KeyCarrying<IllegalArgumentException>;
using VRNumberFormatException = KeyCarrying<NumberFormatException>;
using VRFileNotFoundException = KeyCarrying<FileNotFoundException>;

} // namespace vendrel::base
