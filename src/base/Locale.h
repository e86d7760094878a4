#pragma once

#include "base/VendrelException.h"

#include <optional>

namespace vendrel::base {

/// A lower-case language code and an upper-case country code, which may be empty.
struct Locale {
    QString language;
    QString country;

    static Locale platform();

    /// "pt_BR", or "pt" without a country.
    [[nodiscard]] QString name() const;

    /// What speakers of `reader` call this locale.
    [[nodiscard]] QString displayName(const Locale& reader) const;

    /// Fills a {0}-style pattern, in which an apostrophe always quotes. Nothing when the pattern or
    /// an argument is rejected.
    [[nodiscard]] std::optional<QString> format(const QString& pattern, const MessageParams& params) const;

    bool operator==(const Locale&) const = default;
};

} // namespace vendrel::base
