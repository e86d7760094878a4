#pragma once

#include "base/Locale.h"

namespace vendrel::base {

class LocalizationEventListener {
public:
    virtual ~LocalizationEventListener() = default;
    virtual void currentLocaleChanged() = 0;
};

/// The source of every text that the user sees. Texts may be looked up from any thread. A key
/// without a text shows itself.
class Localization {
public:
    Localization() = delete;

    /// Takes the locale from the preferences and loads the bundles. The first lookup does so too.
    static void initialize();

    [[nodiscard]] static Locale currentLocale();

    /// Switches the language, tells the listeners and then stores the choice.
    static void changeLocale(const Locale& locale);

    /// The text as stored. A final ":" is not part of the key and is appended to the text.
    [[nodiscard]] static QString get(const QString& key);

    /// Text parameters are themselves looked up as keys.
    [[nodiscard]] static QString get(const QString& key, const MessageParams& params);

    /// The failure's text, a blank and the text of its cause.
    [[nodiscard]] static QString get(const VendrelException& failure);

    /// The localized text of a key-carrying failure; the message of any other.
    [[nodiscard]] static QString describe(const std::exception& failure);

    [[nodiscard]] static QString getVersion(const QString& key);
    [[nodiscard]] static QString getAppVersion();

    static void addEventListener(LocalizationEventListener* listener);
    static void removeEventListener(LocalizationEventListener* listener);

    [[nodiscard]] static bool hasJustAscii7(QStringView text);

    /// Whether phones accept the text: printable ASCII without quotes and ampersands.
    [[nodiscard]] static bool hasJustPrintableAscii7(QStringView text);

    /// Throws UnsupportedCharsetException unless hasJustPrintableAscii7().
    static void certifyPrintableAscii7(const QString& text);
};

/// A listener that is registered for as long as it lives.
class Localized : public LocalizationEventListener {
protected:
    Localized() { Localization::addEventListener(this); }
    ~Localized() override { Localization::removeEventListener(this); }
    Q_DISABLE_COPY_MOVE(Localized)
};

} // namespace vendrel::base
