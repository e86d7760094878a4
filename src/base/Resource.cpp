#include "base/Resource.h"

#include "base/Installation.h"

#include <QCoreApplication>
#include <QHash>

namespace vendrel::base {

namespace {

QHash<QByteArray, QIcon> icons;

} // namespace

QString IconFile::path() const
{
    return Installation::pathOf(QString("/vendrel/Resource/images/") + fileName);
}

QIcon IconFile::icon() const
{
    // Pixmaps must not outlive the application object.
    if (icons.isEmpty())
        qAddPostRoutine([] { icons.clear(); });
    if (!icons.contains(fileName))
        icons.insert(fileName, QIcon(path()));
    return icons.value(fileName);
}

std::unique_ptr<QMovie> Resource::imageIconLoadind()
{
    return std::make_unique<QMovie>(IconFile{"loading.gif"}.path());
}

} // namespace vendrel::base
