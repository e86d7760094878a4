/*
 * Loads the Qt base translation for the current locale, at construction and again at each change
 * of language.
 */
#pragma once

#include "base/Localization.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vendrel::ui {

/// Keeps Qt's own buttons and dialogs in the editor's language.
class QtTranslations : base::Localized {
public:
    QtTranslations() { QtTranslations::currentLocaleChanged(); }

private:
    void currentLocaleChanged() override
    {
        // The one translator is reused, so it is taken out before reloading. If loading fails,
        // Qt's built-in texts remain.
        QCoreApplication::removeTranslator(&m_translator);
        if (m_translator.load("qtbase_" + base::Localization::currentLocale().name(),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_translator);
    }

    QTranslator m_translator;
};

} // namespace vendrel::ui
