#include "base/Preferences.h"

#include "base/Text.h"

namespace vendrel::base {

Preferences::Preferences(QSettings::Scope scope, const QString& node)
    : m_settings(scope, "Vendrel", "Vendrel")
{
    m_settings.setFallbacksEnabled(false);
    if (!node.isEmpty())
        m_settings.beginGroup(node);
}

QString Preferences::get(const QString& key, const QString& fallback) const
{
    return m_settings.value(key, fallback).toString();
}

int Preferences::getInt(const QString& key, int fallback) const
{
    return toInt(m_settings.value(key).toString()).value_or(fallback);
}

double Preferences::getDouble(const QString& key, double fallback) const
{
    bool ok = false;
    const double value = m_settings.value(key).toDouble(&ok);
    return ok && qIsFinite(value) ? value : fallback;
}

} // namespace vendrel::base
