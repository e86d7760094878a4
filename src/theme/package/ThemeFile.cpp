/*
 * Opens a package as a theme document, reverts the document to its file and saves it as a new
 * package. getThemeFile() unpacks the file, finds the phone group from the configuration and
 * creates the variant for the group's family; open() must follow to bring the values into the
 * elements. save() fills a fresh package with resources, then colours, then the configuration,
 * which names what the first step stored. Variants take part through virtual hooks for colours,
 * optional files and reserved names. The ignored conflicts live in a side file, handled by static
 * functions without a document.
 */
#include "theme/package/ThemeFile.h"

#include "base/Text.h"
#include "io/Files.h"
#include "theme/Doc.h"
#include "theme/catalogue/MobileGroup.h"
#include "theme/catalogue/MobileGroupDefinition.h"
#include "theme/catalogue/MobileGroupManager.h"
#include "theme/elements/Application.h"
#include "theme/elements/Summary.h"
#include "theme/package/ColorSkin.h"
#include "theme/package/ConfigJRK.h"
#include "theme/package/ThemeFileImpl.h"

#include <QDir>

namespace vendrel::theme {

using base::IOException;
using base::textOf;
using io::PackedFile;

namespace {

void checkReadable(const QString& file)
{
    const QFileInfo info(file);
    // Qt gives an empty canonical path for a file that does not exist, so the message falls back
    // on the absolute one.
    const QString path = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    if (!info.exists() || info.isDir())
        throw IOException("File [" + path + "] does not exist");
    if (!info.isReadable())
        throw IOException("Cannot read file [" + path + ']');
}

std::unique_ptr<PackedFile> unpackForOpening(const QString& file)
{
    try {
        return std::make_unique<PackedFile>(file);
    } catch (const io::WorkDirectoryException& failure) {
        // Only a failure to create the work directory ends the program; other exceptions, such as
        // those for a bad package, go on to the caller.
        base::exitFatally(failure, "on creating scratch directory for [" + io::absolutePathOf(file) + ']');
    }
}

MobileGroup& groupOf(const ConfigJRC& config)
{
    const MobileGroupManager& catalogue = MobileGroupManager::getInstance();
    const auto family = config.getFamily();
    // A configuration that states a family is matched by family and screen size. ConfigJRK states
    // none and is matched by its models alone.
    const auto groups = family ? catalogue.getBestMatchingGroupsByResolution(*family, config.getScreenWidth(),
                                                                             config.getScreenHeight())
                               : catalogue.getBestMatchingGroupsByModel(config.getModels());
    if (groups.empty())
        throw IOException("Unsupported file format");
    return *groups.front();
}

std::unique_ptr<ThemeFile> createVariant(std::unique_ptr<PackedFile> packedFile, MobileGroup& group,
                                         MobileGroupDefinition& definition, std::unique_ptr<ConfigJRC> config)
{
    // Moves both pointers into the new object, so it can run only once per call; each branch below
    // returns its result at once.
    const auto create = [&]<typename Variant>() {
        return std::make_unique<Variant>(std::move(packedFile), group, definition, std::move(config));
    };
    const QString& family = group.getMobileFamily();
    if (family == "mobile_pa")
        return create.operator()<mobile_pa::ThemeFileImpl>();
    if (family == "mobile_pb")
        return create.operator()<mobile_pb::ThemeFileImpl>();
    if (family == "mobile_pc")
        return create.operator()<mobile_pc::ThemeFileImpl>();
    if (family == "qualcomm")
        return create.operator()<qualcomm::ThemeFileImpl>();
    throw IOException("Unsupported file format [no package variant for the family " + family + ']');
}

} // namespace

ThemeFile::Opened ThemeFile::getThemeFile(const QString& file, Theme& theme)
{
    checkReadable(file);
    auto packedFile = unpackForOpening(file);
    auto config = ConfigJRC::readFrom(*packedFile);
    MobileGroup& group = groupOf(*config);
    auto definition = group.getNewMobileGroupDefinition(theme);
    // The document keeps a reference to the definition object, not to this pointer, so moving the
    // pointer into the result leaves that reference valid. The definition must stay alive as long
    // as the document uses it.
    auto document = createVariant(std::move(packedFile), group, *definition, std::move(config));
    return {std::move(document), std::move(definition)};
}

std::unique_ptr<ThemeFile> ThemeFile::getNewThemeFile(MobileGroup& group, MobileGroupDefinition& definition)
{
    // The configuration stays null until the first save, so open(), which dereferences it, is not
    // for such a document.
    return createVariant(std::make_unique<PackedFile>(), group, definition, nullptr);
}

ThemeFile::ThemeFile(std::unique_ptr<PackedFile> packedFile, MobileGroup& group,
                     MobileGroupDefinition& definition, std::unique_ptr<ConfigJRC> config)
    : m_packedFile(std::move(packedFile)),
      m_mobileGroup(group),
      m_definition(definition),
      m_config(std::move(config))
{
}

void ThemeFile::open()
{
    // Colours come before the values because readColors() may add resources to the configuration,
    // as mobile_pa does with the entries of its skin. The call is virtual and would not reach the
    // variant from the constructor.
    m_colorScheme = readColors(*m_packedFile, *m_config);
    applyValues();
}

void ThemeFile::revert()
{
    // The package, configuration and colours are read through local objects first, so a failure up
    // to that point leaves the members as they were.
    auto packedFile = std::make_unique<PackedFile>(hostFile());
    auto config = ConfigJRC::readFrom(*packedFile);
    // Groups are compared by address: the existing elements belong to this very group, and a file
    // since replaced by one for other phones cannot fill them.
    if (&groupOf(*config) != &m_mobileGroup)
        throw IOException("File [" + hostFile() + "] now holds a theme for other phones");
    m_colorScheme = readColors(*packedFile, *config);

    // The old work directory stays until no element points into it.
    std::swap(m_packedFile, packedFile);
    m_config = std::move(config);
    for (FormatElement* element : m_definition.getFormatElements())
        element->clearWithoutUndo();
    applyValues();
}

void ThemeFile::applyValues()
{
    m_definition.setValuesFrom(*m_packedFile, *m_config);
    if (m_colorScheme)
        m_definition.setValuesFrom(*m_colorScheme);
}

void ThemeFile::save(const QString& target)
{
    if (QFileInfo::exists(target))
        throw IOException("File [" + io::absolutePathOf(target) + "] already exists");
    try {
        PackedFile fresh;
        // Goes first because it sets the suggested file names that the configuration lists.
        saveResources(fresh);
        auto scheme = saveColors(fresh);
        auto config = saveConfigJrc(fresh);
        if (!fresh.saveAs(target))
            throw IOException("File [" + io::absolutePathOf(target) + "] cannot be written.");

        // The document's colours, configuration and package are replaced only once the target has
        // been written.
        m_colorScheme = std::move(scheme);
        m_config = std::move(config);
        m_packedFile->takeOver(fresh);
    } catch (const std::exception& failure) {
        throw IOException("Can not save JQT file because " + textOf(failure));
    }
}

void ThemeFile::saveResources(PackedFile& packedFile)
{
    // Names given in an earlier save must not count as taken, or a file that has since changed its
    // path would be numbered needlessly.
    m_files.clear();
    for (FormatElement* element : m_definition.getFormatElements()) {
        auto* resource = dynamic_cast<Resource*>(element);
        if (!resource || !base::equalsIgnoreCase(resource->getDomain(), u"Theme"))
            continue;
        if (resource->isMandatory() && resource->isEmpty()) {
            Doc::addMessage(resource->getKey() + " is mandatory, but not selected.");
            continue;
        }
        // Only optional resources go through the virtual hook, where a variant may supply a
        // default file or none.
        const auto file = resource->isMandatory() ? resource->getFile() : optionalFileOf(*resource);
        resource->setSuggestedFileName(file ? saveResource(packedFile, *resource, io::absolutePathOf(*file))
                                            : QString());
    }
}

std::optional<QString> ThemeFile::optionalFileOf(const Resource& resource) const
{
    return resource.isEmpty() ? std::nullopt : std::optional(resource.getFile());
}

QString ThemeFile::saveResource(PackedFile& packedFile, const Resource& resource, const QString& file)
{
    std::optional<QString> archive;
    // The archive is expected in the descriptor's own directory, under the name derived from the
    // descriptor's.
    if (dynamic_cast<const Application*>(&resource))
        archive = QFileInfo(file).dir().filePath(Application::archiveNameOf(base::fileNameOf(file)));

    // Both files are read before either is written, so an application goes in as a complete pair
    // or not at all.
    const auto content = readSource(resource.getKey(), file);
    const auto archiveContent = content && archive ? readSource(resource.getKey(), *archive) : std::nullopt;
    if (!content || (archive && !archiveContent))
        return {};

    QString name = getSuggestedFileName(file, archive);
    packedFile.writeEntry(name, *content);
    // The archive's name derives from the final entry name, so a numbered descriptor gets a
    // matching archive.
    if (archiveContent)
        packedFile.writeEntry(Application::archiveNameOf(name), *archiveContent);
    return name;
}

QString ThemeFile::getSuggestedFileName(const QString& file, const std::optional<QString>& archive)
{
    const auto isFreeFor = [this](const QString& name, const QString& source) {
        // An unknown name yields the default, source itself, and so counts as free. The same file
        // used by two elements shares one entry.
        return !isReserved(name) && m_files.value(name, source) == source;
    };
    const QString ownName = base::fileNameOf(file).replace('\\', '_');

    QString name = ownName;
    // Numbers are always added to the original name: if "icon.png" and "icon_1.png" belong to
    // other files, the third becomes "icon_2.png". For an application, both names must be free
    // under the same number.
    for (int number = 1;
         !isFreeFor(name, file) || (archive && !isFreeFor(Application::archiveNameOf(name), *archive));
         ++number)
        name =
            base::beforeLastDot(ownName) + '_' + QString::number(number) + base::dottedExtensionOf(ownName);

    m_files.insert(name, file);
    if (archive)
        m_files.insert(Application::archiveNameOf(name), *archive);
    return name;
}

bool ThemeFile::isReserved(const QString& entryName) const
{
    return entryName == colorSchemeEntry || entryName == ConfigJRC::entryName
        || entryName == ConfigJRK::entryName;
}

QString ThemeFile::titleOr(const QString& fallback) const
{
    const QString title = base::trimmed(m_definition.getSummary().get(Summary::titleIndex));
    return title.isEmpty() ? fallback : title;
}

std::unique_ptr<ConfigJRC> ThemeFile::saveConfigJrc(PackedFile& packedFile) const
{
    try {
        auto config = m_definition.getNewConfigJRC();
        packedFile.writeEntry(config->fileName(), config->toBytes());
        return config;
    } catch (const base::Exception& failure) {
        throw IOException("Could not save config.jrc because " + textOf(failure));
    }
}

QString ThemeFile::sideFileOf(const QString& package)
{
    return io::absolutePathOf(package) + ".ignored";
}

QStringList ThemeFile::readIgnoredConflicts(const QString& package)
{
    QStringList keys;
    // A missing side file means no ignored conflicts, and one that cannot be read is treated the
    // same after the failure is printed.
    if (const QString file = sideFileOf(package); QFileInfo::exists(file))
        base::printingFailures([&] { keys = base::trimmedLines(io::readFile(file)); });
    // Keeps lines with text before the first bar: "a|b" gives 1 and stays, while "|b" gives 0 and
    // "b" gives -1, and both go.
    keys.removeIf([](const QString& line) { return line.indexOf('|') < 1; });
    return keys;
}

void ThemeFile::saveIgnoredConflicts(const QString& package, const QStringList& keys)
{
    const QString file = sideFileOf(package);
    try {
        if (!keys.isEmpty())
            io::replaceFile(file, (keys.join('\n') + '\n').toUtf8());
        else if (QFileInfo::exists(file) && !QFile::remove(file))
            throw IOException(file + " (Cannot be removed)");
    } catch (const IOException& failure) {
        base::printStackTrace(failure);
        Doc::addMessage(failure.message());
    }
}

} // namespace vendrel::theme
