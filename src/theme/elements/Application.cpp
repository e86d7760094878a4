/*
 * Assigns a descriptor and its archive to the element and reads the properties and the icon from
 * them. The checks come first, then the old content is released, and only then is the descriptor
 * parsed, with the icon fetched from the archive through the image pool. Trouble with the icon is
 * printed and does not stop the assignment.
 */
#include "theme/elements/Application.h"

#include "base/Debug.h"
#include "base/Text.h"
#include "io/Files.h"
#include "io/image/ImagePool.h"

#include <QDir>

namespace vendrel::theme {

using io::ImagePool;

namespace {

QByteArray readDescriptor(const QString& file)
{
    constexpr qint64 maxSize = 1 << 20;
    try {
        return io::readFile(file, maxSize);
    } catch (const base::IOException&) {
        throw base::VRIllegalArgumentException("Application.invalid_jad");
    }
}

/// The middle part of "name, icon path, class".
QString iconPathOf(const QString& midlet)
{
    if (midlet.count(',') < 2)
        throw base::IndexOutOfBoundsException("No icon path in [" + midlet + ']');
    // Everything between the first and the last comma, so a path with commas stays whole: "Game,
    // /a,b.png, Main" gives "/a,b.png".
    return base::trimmed(midlet.section(',', 1, -2));
}

} // namespace

QString Application::archiveNameOf(const QString& descriptorName)
{
    // Only the last ending is replaced: "game.v2.jad" becomes "game.v2.jar".
    return base::beforeLastDot(descriptorName) + ".jar";
}

bool Application::assign(const QString& file)
{
    const QFileInfo jad(file);
    if (!jad.exists())
        return false;
    const QString archive = jad.dir().absoluteFilePath(archiveNameOf(jad.fileName()));
    if (!QFileInfo(archive).isFile())
        throw base::VRIllegalArgumentException("Application.jar_not_found");
    const QByteArray descriptor = readDescriptor(file);
    checkFormat(file);

    // The checks above throw before this point, so a file they refuse leaves the present
    // application untouched. The archive path must be set after the release, which clears it, and
    // before the parsing, which loads the icon through it.
    releaseContent();
    m_jarFile = archive;
    extractJadInfo(descriptor);
    setChangedSinceLastCorrect(true);
    storeFile(file);
    return true;
}

void Application::extractJadInfo(const QByteArray& descriptor)
{
    // Preset to empty, so that these four are present even when the descriptor lacks them. A
    // repeated line replaces the earlier value.
    m_midletProperties = {{"MIDlet-Version", ""},
                          {"MIDlet-Vendor", ""},
                          {"MicroEdition-Profile", ""},
                          {"MicroEdition-Configuration", ""}};
    // An icon line wins over the icon of the first midlet, wherever it stands; one that cannot be
    // taken leaves the icon as it was.
    for (const QString& line : base::trimmedLines(descriptor)) {
        // Split at the first colon only, so a value may contain colons; lines without a name are
        // skipped.
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QString name = base::trimmed(line.left(colon));
        const QString value = base::trimmed(line.mid(colon + 1));
        m_midletProperties.insert(name, value);
        if (base::equalsIgnoreCase(name, u"MIDlet-Icon")) {
            setIconFromJar(value);
        } else if (base::equalsIgnoreCase(name, u"MIDlet-1") && !m_iconPath) {
            QString path;
            if (base::printingFailures([&] { path = iconPathOf(value); }) && !path.isEmpty())
                setIconFromJar(path);
        }
    }
}

bool Application::setIconFromJar(const QString& path)
{
    const QUrl url = ImagePool::urlOf(m_jarFile, path);
    base::printLine(url.toString());
    return base::printingFailures([&] {
        // The new picture is loaded and tested before the old one is released, so a failure keeps
        // the old icon.
        const QImage icon = ImagePool::getImage(url);
        if (icon.isNull())
            throw base::IOException("[" + url.toString() + "] is not a picture");
        releaseIcon();
        m_icon = icon;
        m_iconPath = url;
    });
}

void Application::releaseIcon()
{
    // The path is set only while an icon from the pool is held, which keeps a second call from
    // disposing it again.
    if (m_iconPath)
        ImagePool::dispose(*m_iconPath);
    m_iconPath.reset();
    m_icon = {};
}

void Application::releaseContent()
{
    releaseIcon();
    m_jarFile.clear();
    m_midletProperties.clear();
}

std::optional<QString> Application::property(const QString& name) const
{
    return m_midletProperties.contains(name) ? std::optional(m_midletProperties.value(name)) : std::nullopt;
}

qint64 Application::getFileSize() const
{
    // The archive may have been removed since it was assigned.
    if (!hasFile() || !QFileInfo::exists(m_jarFile))
        return 0;
    // Added before dividing, so the remainders count together: 1500 and 700 bytes give 2, not 1.
    return (QFileInfo(getFile()).size() + QFileInfo(m_jarFile).size()) / 1024;
}

} // namespace vendrel::theme
