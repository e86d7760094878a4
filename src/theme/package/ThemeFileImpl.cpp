/*
 * Supplies what the package variants do differently when ThemeFile opens and saves. mobile_pa
 * keeps its colours in a skin that also carries resource entries, and mobile_pb in a separate
 * colour scheme entry. For qualcomm, hidden optional slots are filled with their default files.
 */
#include "theme/package/ThemeFileImpl.h"

#include "theme/Doc.h"
#include "theme/catalogue/MobileGroupDefinition.h"
#include "theme/elements/Resource.h"
#include "theme/package/ColorSkin.h"
#include "theme/package/ConfigJRK.h"

namespace vendrel::theme {

std::optional<ColorScheme> mobile_pa::ThemeFileImpl::readColors(io::PackedFile& packedFile,
                                                                ConfigJRC& config) const
{
    try {
        const QString name = config.resourceValue(ConfigJRC::colorSkinKey);
        if (name.isEmpty())
            throw base::ParseException("Invalid JQT file : Color Scheme not found on config.jrc");
        const ColorSkin skin(packedFile, name);
        // The skin's entries replace those of the same key in the configuration, which ThemeFile
        // applies only afterwards.
        for (const auto& [key, entry] : skin.getResourceColorSkin())
            config.forceResource(key, entry);
        return skin.getColorScheme();
    } catch (const base::Exception& failure) {
        // Also catches the ParseException thrown above, so callers get an IOException in both
        // cases.
        throw base::IOException("Invalid JQT file : " + base::textOf(failure));
    }
}

std::optional<ColorScheme> mobile_pa::ThemeFileImpl::saveColors(io::PackedFile& packedFile) const
{
    ColorSkin skin = getMobileGroupDefinition().getNewColorSkin(packedFile, titleOr("colorSkin"));
    skin.save();
    return skin.getColorScheme();
}

bool mobile_pa::ThemeFileImpl::isReserved(const QString& entryName) const
{
    // Opening unpacks the skin's pictures over any entry of the same name.
    return ThemeFile::isReserved(entryName) || ColorSkin::pictureKeyOf(entryName);
}

std::optional<ColorScheme> mobile_pb::ThemeFileImpl::readColors(io::PackedFile& packedFile,
                                                                ConfigJRC& config) const
{
    // Only the presence of the line counts; the name it gives is not passed on to the parser.
    if (config.resourceValue(ConfigJRK::colorSchemeKey).isEmpty())
        throw base::ParseException("Invalid JQT file : Color Scheme not found on config.jrk");
    return parseColorScheme(packedFile);
}

std::optional<ColorScheme> mobile_pb::ThemeFileImpl::saveColors(io::PackedFile& packedFile) const
{
    ColorScheme scheme = getMobileGroupDefinition().getNewColorScheme(titleOr("colorScheme"));
    packedFile.writeEntry(colorSchemeEntry, scheme.toBytes());
    return scheme;
}

std::optional<QString> qualcomm::ThemeFileImpl::optionalFileOf(const Resource& resource) const
{
    // Visible slots and those with a file of their own follow the common rule. What remains is a
    // hidden slot without a file.
    if (resource.isVisible() || resource.hasFile())
        return ThemeFile::optionalFileOf(resource);
    const auto url = resource.getDefaultURL();
    // Warns when a slot at its default has no default file, or when a changed slot names a file
    // that is not there. The changed slot still falls back on the default file, if there is one.
    if (resource.isDefault() ? !url : !resource.isEmpty())
        Doc::addMessage(resource.getKey() + " : " + resource.get().toString() + " (No such file)");
    return url ? std::optional(url->toLocalFile()) : std::nullopt;
}

} // namespace vendrel::theme
