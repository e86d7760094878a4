#include "converter/ConfigQualcomm.h"

#include "base/Localization.h"
#include "base/Preferences.h"

#include <QDir>
#include <QProcess>

namespace vendrel::converter {

namespace {

QString formatted(const base::MessageParams& arguments)
{
    using namespace ConfigQualcomm;
    const QString pattern =
        base::Preferences::system(preferenceNode).get(qualcommCommandId, qualcommCommandLineDefault);
    if (const auto text = base::Localization::currentLocale().format(pattern, arguments))
        return *text;
    throw base::IllegalArgumentException("Invalid " + QString(qualcommCommandId) + " [" + pattern + ']');
}

} // namespace

QString ConfigQualcomm::path()
{
    static const QString folder = QDir::currentPath();
    return folder;
}

QString ConfigQualcomm::commandQualcomm(const QString& source, const QString& target)
{
    return formatted({path(), source, target});
}

QStringList ConfigQualcomm::commandWords(const QString& source, const QString& target)
{
    // Characters that Unicode keeps out of texts stand in for the paths while the line is split.
    const QString tokens = QString::fromUtf16(u"\uFDD0\uFDD1\uFDD2");
    const QStringList paths{path(), source, target};

    QStringList words;
    for (const QString& word :
         QProcess::splitCommand(formatted({tokens.at(0), tokens.at(1), tokens.at(2)}))) {
        QString& filled = words.emplace_back();
        for (const QChar character : word)
            filled += paths.value(tokens.indexOf(character), character);
    }
    return words;
}

} // namespace vendrel::converter
