#include "theme/package/ColorSkin.h"

#include "base/Text.h"
#include "io/Files.h"
#include "io/PackedFile.h"
#include "theme/Doc.h"
#include "theme/elements/Resource.h"

namespace vendrel::theme {

using base::equalsIgnoreCase;
using base::IOException;
using base::ParseException;
using base::textOf;

ColorScheme parseColorScheme(const io::PackedFile& packedFile)
{
    try {
        return ColorScheme(packedFile.readEntry(colorSchemeEntry));
    } catch (const base::FileNotFoundException&) {
        throw IOException("Invalid JQT file. Color Scheme not found");
    } catch (const ParseException& failure) {
        throw ParseException("Invalid [Color_Scheme] : " + textOf(failure));
    }
}

std::optional<QByteArray> readSource(const QString& key, const QString& file)
{
    try {
        return io::readFile(file);
    } catch (const IOException& failure) {
        base::printStackTrace(failure);
        Doc::addMessage(key + " : " + failure.message());
        return std::nullopt;
    }
}

ColorSkin::ColorSkin(io::PackedFile& packedFile, const QString& name)
    : m_packedFile(packedFile), m_title(base::beforeLastDot(name))
{
    try {
        parse(name);
    } catch (const IOException&) {
        m_colorScheme = parseColorScheme(m_packedFile);
    }
}

ColorSkin::ColorSkin(io::PackedFile& packedFile, QString title, ColorScheme scheme,
                     const std::vector<FormatElement*>& elements)
    : m_packedFile(packedFile), m_title(std::move(title)), m_colorScheme(std::move(scheme))
{
    for (const FormatElement* element : elements) {
        const auto* resource = dynamic_cast<const Resource*>(element);
        if (resource && resource->getDomain() == "color_skin" && !resource->isEmpty())
            addResourceColorSkin(resource->getKey(), resource->getFile());
    }
}

QString ColorSkin::fileNameFor(const QString& title)
{
    QString name = base::trimmed(title);
    return (name.isEmpty() ? "colorSkin" : name.replace('/', '_').replace('\\', '_')) + ".jcw";
}

std::optional<QString> ColorSkin::pictureKeyOf(const QString& entryName)
{
    for (const QStringView key : {u"SkinApplicationImage", u"SkinMenuIdleImage"}) {
        if (equalsIgnoreCase(base::beforeLastDot(entryName), key))
            return key.toString();
    }
    return std::nullopt;
}

void ColorSkin::parse(const QString& name)
{
    const auto file = m_packedFile.getFile(name);
    if (!file)
        throw base::FileNotFoundException(name);

    const io::PackedFile skin(*file);
    QStringList entries;
    for (const QString& path : skin.dirListing()) {
        const QString entry = base::fileNameOf(path);
        entries << (equalsIgnoreCase(entry, QString(colorSchemeEntry)) ? colorSchemeEntry : entry);
        m_packedFile.writeEntry(entries.last(), io::readFile(path));
    }
    for (const QString& entry : entries)
        parseEntry(entry);
}

void ColorSkin::parseEntry(const QString& entryName)
{
    const QString extension = base::dottedExtensionOf(entryName).toLower();
    const auto key = pictureKeyOf(entryName);
    if (extension == ".xml")
        return;
    if (extension == ".col")
        m_colorScheme = ColorScheme(m_packedFile.readEntry(colorSchemeEntry));
    else if (key && !extension.isEmpty())
        addResourceColorSkin(*key, entryName);
    else
        throw ParseException("Invalid ColorSkin resoure : unknown tag [" + base::beforeLastDot(entryName)
                             + "] found");
}

void ColorSkin::save()
{
    const QString name = fileNameFor(m_title);
    const QString file = m_packedFile.getFile(name).value_or(name);
    try {
        io::PackedFile skin;
        for (const auto& [key, path] : m_resourceColorSkin) {
            if (const auto content = readSource(key, path))
                skin.writeEntry(key + base::dottedExtensionOf(base::fileNameOf(path)), *content);
        }
        if (m_colorScheme)
            skin.writeEntry(colorSchemeEntry, m_colorScheme->toBytes());
        skin.assume(file);
        skin.zipAll();
    } catch (const IOException& failure) {
        throw IOException("Could not save Color Scheme [" + file + "] because " + textOf(failure));
    }
}

} // namespace vendrel::theme
