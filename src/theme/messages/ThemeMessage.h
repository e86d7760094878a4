#pragma once

#include "base/VendrelException.h"

#include <memory>

namespace vendrel::theme {

class ThemeElement;

/// A problem of one element, or of an element together with a second, offended one. It points at its
/// elements and must be let go when their theme closes.
class ThemeMessage {
public:
    ThemeMessage(ThemeElement& element, QString message, base::MessageParams params,
                 ThemeElement* offended = nullptr);
    virtual ~ThemeMessage() = default;

    /// The identity: the element's key, and for a pair "|" and the offended element's key.
    [[nodiscard]] const QString& getMessageKey() const { return m_messageKey; }

    [[nodiscard]] ThemeElement& getElement() const { return *m_element; }
    void setElement(ThemeElement& element);
    [[nodiscard]] ThemeElement* getOffendedElement() const { return m_offendedElement; }
    void setOffendedElement(ThemeElement* element);

    /// The key of its text in the message bundle.
    [[nodiscard]] const QString& getMessage() const { return m_message; }
    void setMessage(const QString& message) { m_message = message; }
    [[nodiscard]] const base::MessageParams& getMessageParams() const { return m_messageParams; }
    void setMessageParams(base::MessageParams params) { m_messageParams = std::move(params); }

    /// The text in the current language. The elements' keys come before the message's own parameters.
    [[nodiscard]] QString localizedText() const;

    [[nodiscard]] bool isIgnored() const { return m_ignored; }
    void setIgnored(bool ignored) { m_ignored = ignored; }

    [[nodiscard]] virtual bool isError() const { return false; }
    [[nodiscard]] virtual bool isConflict() const { return false; }

    bool operator==(const ThemeMessage& other) const { return m_messageKey == other.m_messageKey; }

private:
    void computeKey();

    ThemeElement* m_element;
    QString m_message;
    base::MessageParams m_messageParams;
    ThemeElement* m_offendedElement;
    QString m_messageKey;
    bool m_ignored = false;
};

/// A failed check of an element.
class ThemeErrorMessage : public ThemeMessage {
public:
    using ThemeMessage::ThemeMessage;

    [[nodiscard]] bool isError() const override { return true; }
};

using ThemeMessagePtr = std::shared_ptr<ThemeMessage>;

} // namespace vendrel::theme
