#include "base/Localization.h"

#include "base/Installation.h"
#include "base/ListenerList.h"
#include "base/Preferences.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace vendrel::base {

namespace {

constexpr char languagePreference[] = "locale_languge";
constexpr char countryPreference[] = "locale_country";

/// The texts of one locale, with those of its language and of the base file behind them.
class Bundle {
public:
    Bundle() = default;

    Bundle(const QString& baseName, const Locale& locale)
    {
        for (const QString& suffix : {QString(), '_' + locale.language, '_' + locale.name()})
            overlay(Installation::pathOf(baseName + suffix + ".json"));
    }

    [[nodiscard]] bool isLoaded() const { return m_loaded; }

    [[nodiscard]] std::optional<QString> find(QString key) const
    {
        const auto found = m_values.constFind(key.replace(' ', '_').replace('#', '@'));
        if (found == m_values.cend())
            return std::nullopt;
        if (!found->isString())
            throw Exception("The value of [" + key + "] is not a text");
        return found->toString();
    }

private:
    void overlay(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QJsonParseError error;
        const QJsonObject values = QJsonDocument::fromJson(file.readAll(), &error).object();
        if (error.error != QJsonParseError::NoError)
            return printStackTrace(ParseException(path + ": " + error.errorString()));
        m_loaded = true;
        for (auto entry = values.begin(); entry != values.end(); ++entry)
            m_values.insert(entry.key(), entry.value());
    }

    bool m_loaded = false;
    QHash<QString, QJsonValue> m_values;
};

struct Texts {
    Locale locale;
    Bundle messages;
    Bundle versions;
};

std::mutex textsMutex; ///< Guards `loadedTexts`, which workers read while the language may change.
std::optional<Texts> loadedTexts;
ListenerList<LocalizationEventListener> listeners;

Texts loadStoredLocale()
{
    const Locale platform = Locale::platform();
    const Preferences root = Preferences::user();
    const Locale locale{root.get(languagePreference, platform.language).toLower(),
                        root.get(countryPreference, platform.country).toUpper()};
    QLocale::setDefault(QLocale(locale.name()));
    return {locale, Bundle("messages", locale), Bundle("versions", locale)};
}

/// A copy is cheap: its tables are shared.
Texts texts()
{
    const std::scoped_lock lock(textsMutex);
    if (!loadedTexts)
        loadedTexts = loadStoredLocale();
    return *loadedTexts;
}

void setTexts(Texts texts)
{
    const std::scoped_lock lock(textsMutex);
    loadedTexts = std::move(texts);
}

MessageParam localized(const MessageParam& param)
{
    if (const auto* key = std::get_if<QString>(&param))
        return Localization::get(*key);
    if (const auto* failure = std::get_if<std::exception_ptr>(&param))
        return visitFailure(*failure, Localization::describe);
    return param;
}

} // namespace

void Localization::initialize()
{
    setTexts(loadStoredLocale());
}

Locale Localization::currentLocale()
{
    return texts().locale;
}

void Localization::changeLocale(const Locale& locale)
{
    setTexts({locale, Bundle("messages", locale), texts().versions});
    QLocale::setDefault(QLocale(locale.name()));
    listeners.notify(&LocalizationEventListener::currentLocaleChanged);

    Preferences root = Preferences::user();
    root.put(languagePreference, locale.language);
    root.put(countryPreference, locale.country);
}

QString Localization::get(const QString& key)
{
    const bool hasColon = key.endsWith(':');
    const QString bareKey = hasColon ? key.chopped(1) : key;
    const Bundle messages = texts().messages;
    const QString text = messages.isLoaded() ? messages.find(bareKey).value_or(bareKey) : "null";
    return hasColon ? text + ':' : text;
}

QString Localization::get(const QString& key, const MessageParams& params)
{
    if (params.empty())
        return get(key);
    const Texts current = texts();
    if (!current.messages.isLoaded())
        return "null";
    const auto pattern = current.messages.find(key);
    if (!pattern)
        return key;

    MessageParams arguments;
    std::ranges::transform(params, std::back_inserter(arguments), localized);
    return current.locale.format(*pattern, arguments).value_or(key);
}

QString Localization::get(const VendrelException& failure)
{
    const QString causeText = failure.getCause() ? visitFailure(failure.getCause(), describe) : QString();
    return get(failure.getMessage(), failure.getMessageParams()) + ' ' + causeText;
}

QString Localization::describe(const std::exception& failure)
{
    const auto* keyed = dynamic_cast<const VendrelException*>(&failure);
    return keyed ? get(*keyed) : messageOf(failure);
}

QString Localization::getVersion(const QString& key)
{
    try {
        return texts().versions.find(key).value_or("0");
    } catch (const Exception&) {
        return "0";
    }
}

QString Localization::getAppVersion()
{
    return getVersion("app_major") + '.' + getVersion("app_minor") + '.' + getVersion("app_build");
}

void Localization::addEventListener(LocalizationEventListener* listener)
{
    listeners.add(listener);
}

void Localization::removeEventListener(LocalizationEventListener* listener)
{
    listeners.remove(listener);
}

bool Localization::hasJustAscii7(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() <= 0x7F; });
}

bool Localization::hasJustPrintableAscii7(QStringView text)
{
    return hasJustAscii7(text) && std::ranges::none_of(text, [](QChar c) {
               return c < u' ' || c == u'"' || c == u'\'' || c == u'&';
           });
}

void Localization::certifyPrintableAscii7(const QString& text)
{
    if (!hasJustPrintableAscii7(text)) {
        throw UnsupportedCharsetException("Invalid character in String [" + text
                                          + "]. Just printable, ASCII-7 characters are accepted");
    }
}

} // namespace vendrel::base
