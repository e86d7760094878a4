#include "base/Installation.h"

#include "base/Debug.h"
#include "base/Exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vendrel::base {

namespace {

std::optional<QString> chosenFolder;

} // namespace

QString Installation::folder()
{
    return chosenFolder ? *chosenFolder : QCoreApplication::applicationDirPath();
}

void Installation::setFolder(const QString& folder)
{
    chosenFolder = folder;
}

QString Installation::pathOf(const QString& resource)
{
    return QDir::cleanPath(folder() + '/' + resource);
}

std::optional<QUrl> getReferenceAsURL(const QString& name)
{
    const QString path = Installation::pathOf(referenceFolder + name);
    if (QFileInfo(path).isFile())
        return QUrl::fromLocalFile(path);
    printLine("Could not load reference:" + name);
    return std::nullopt;
}

std::unique_ptr<QFile> getReferenceAsStream(const QString& name)
{
    auto file = std::make_unique<QFile>(Installation::pathOf(referenceFolder + name));
    if (file->open(QIODevice::ReadOnly))
        return file;
    printLine("Could not load reference:" + name);
    return nullptr;
}

QByteArray readReference(const QString& name)
{
    if (const auto file = getReferenceAsStream(name))
        return file->readAll();
    throw FileNotFoundException(referenceFolder + name);
}

std::optional<QString> systemProperty(const QString& name)
{
    for (const QByteArray& variable : {name.toUtf8(), name.toUpper().replace('.', '_').toUtf8()}) {
        if (qEnvironmentVariableIsSet(variable))
            return qEnvironmentVariable(variable);
    }
    return std::nullopt;
}

} // namespace vendrel::base
