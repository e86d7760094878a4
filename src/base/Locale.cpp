#include "base/Locale.h"

#include <QLocale>

#include <unicode/locid.h>
#include <unicode/msgfmt.h>

namespace vendrel::base {

namespace {

icu::UnicodeString toIcu(const QString& text)
{
    return {QStringView(text).utf16(), static_cast<int32_t>(text.size())};
}

icu::Locale toIcu(const Locale& locale)
{
    return {locale.language.toUtf8(), locale.country.toUtf8()};
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString::fromUtf16(text.getBuffer(), text.length());
}

struct ToFormattable {
    icu::Formattable operator()(std::monostate) const { return toIcu("null"); }
    icu::Formattable operator()(const QString& text) const { return toIcu(text); }
    icu::Formattable operator()(int number) const { return number; }
    icu::Formattable operator()(double number) const { return number; }
    icu::Formattable operator()(const std::exception_ptr& failure) const
    {
        return toIcu(visitFailure(failure, messageOf));
    }
};

} // namespace

Locale Locale::platform()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return {"en", "US"};
    return {system.name().section('_', 0, 0), system.name().section('_', 1, 1)};
}

QString Locale::name() const
{
    return country.isEmpty() ? language : language + '_' + country;
}

QString Locale::displayName(const Locale& reader) const
{
    icu::UnicodeString text;
    return fromIcu(toIcu(*this).getDisplayName(toIcu(reader), text));
}

std::optional<QString> Locale::format(const QString& pattern, const MessageParams& params) const
{
    std::vector<icu::Formattable> arguments;
    for (const MessageParam& param : params)
        arguments.push_back(std::visit(ToFormattable(), param));

    UErrorCode status = U_ZERO_ERROR;
    icu::MessageFormat format(icu::UnicodeString(), toIcu(*this), status);
    format.applyPattern(toIcu(pattern), UMSGPAT_APOS_DOUBLE_REQUIRED, nullptr, status);
    icu::UnicodeString result;
    icu::FieldPosition anywhere;
    format.format(arguments.data(), static_cast<int32_t>(arguments.size()), result, anywhere, status);
    return U_SUCCESS(status) ? std::optional(fromIcu(result)) : std::nullopt;
}

} // namespace vendrel::base
