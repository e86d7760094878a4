#pragma once

#include <QSettings>

namespace vendrel::base {

/// One node of the preference store. A value that is missing or unreadable gives the fallback.
class Preferences {
public:
    /// A node of the per-user tree; its root when none is named.
    static Preferences user(const QString& node = {}) { return {QSettings::UserScope, node}; }

    /// A node of the machine-wide tree.
    static Preferences system(const QString& node) { return {QSettings::SystemScope, node}; }

    [[nodiscard]] QString get(const QString& key, const QString& fallback) const;
    [[nodiscard]] int getInt(const QString& key, int fallback) const;
    [[nodiscard]] double getDouble(const QString& key, double fallback) const;

    void put(const QString& key, const QVariant& value) { m_settings.setValue(key, value); }
    void remove(const QString& key) { m_settings.remove(key); }

private:
    Preferences(QSettings::Scope scope, const QString& node);

    QSettings m_settings;
};

} // namespace vendrel::base
