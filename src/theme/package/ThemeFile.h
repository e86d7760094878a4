#pragma once

#include "io/PackedFile.h"
#include "theme/package/ColorScheme.h"
#include "theme/package/ConfigJRC.h"

#include <QHash>

namespace vendrel::theme {

class MobileGroup;
class MobileGroupDefinition;
class Resource;
class Theme;

/// The package of one open theme, unpacked into a work directory that the elements' files point into
/// and that goes with this object. Each platform family has its own variant.
class ThemeFile {
public:
    struct Opened {
        std::unique_ptr<ThemeFile> document;
        std::unique_ptr<MobileGroupDefinition> definition;
    };

    /// Unpacks a package, finds its phone group and builds the element set, still at its defaults.
    /// Throws when the package is damaged or made for no known phone.
    [[nodiscard]] static Opened getThemeFile(const QString& file, Theme& theme);

    /// A document for a theme that has no package yet. Throws IOException.
    [[nodiscard]] static std::unique_ptr<ThemeFile> getNewThemeFile(MobileGroup& group,
                                                                    MobileGroupDefinition& definition);

    ThemeFile(std::unique_ptr<io::PackedFile> packedFile, MobileGroup& group,
              MobileGroupDefinition& definition, std::unique_ptr<ConfigJRC> config);
    virtual ~ThemeFile() = default;

    /// Applies the package's colours, texts and files to the elements.
    void open();

    /// Reads the package again and gives the elements what opening it would. When that throws, nothing
    /// has changed.
    void revert();

    /// Writes the theme into a file that does not exist yet, which becomes the host file. When that
    /// throws (IOException), nothing has changed.
    void save(const QString& target);

    [[nodiscard]] QString hostFile() const { return m_packedFile->hostFile().value_or(QString()); }
    [[nodiscard]] io::PackedFile& getPackedFile() const { return *m_packedFile; }
    [[nodiscard]] MobileGroup& getMobileGroup() const { return m_mobileGroup; }
    [[nodiscard]] MobileGroupDefinition& getMobileGroupDefinition() const { return m_definition; }

    // As last read or written.
    [[nodiscard]] const ConfigJRC* getConfigJRC() const { return m_config.get(); }
    [[nodiscard]] const std::optional<ColorScheme>& getColorScheme() const { return m_colorScheme; }

    /// The file beside a package that lists its ignored conflicts.
    [[nodiscard]] static QString sideFileOf(const QString& package);
    [[nodiscard]] static QStringList readIgnoredConflicts(const QString& package);

    /// Without keys there is no side file. A failure is a warning of the running save and leaves the old one.
    static void saveIgnoredConflicts(const QString& package, const QStringList& keys);

protected:
    /// Reads the colours, and enters into `config` what else their container holds.
    [[nodiscard]] virtual std::optional<ColorScheme> readColors(io::PackedFile& packedFile,
                                                                ConfigJRC& config) const = 0;
    virtual std::optional<ColorScheme> saveColors(io::PackedFile& packedFile) const = 0;

    /// The file that goes into the package for an optional resource, if any.
    [[nodiscard]] virtual std::optional<QString> optionalFileOf(const Resource& resource) const;

    /// Whether no resource may have an entry of that name.
    [[nodiscard]] virtual bool isReserved(const QString& entryName) const;

    /// The theme's title, or `fallback` while it is empty.
    [[nodiscard]] QString titleOr(const QString& fallback) const;

private:
    void applyValues();
    void saveResources(io::PackedFile& packedFile);

    /// Gives the entry's name; the empty text when the file had to be left out.
    QString saveResource(io::PackedFile& packedFile, const Resource& resource, const QString& file);

    /// The file's own name, numbered where another file has it. Descriptor and archive go as a pair.
    [[nodiscard]] QString getSuggestedFileName(const QString& file, const std::optional<QString>& archive);
    [[nodiscard]] std::unique_ptr<ConfigJRC> saveConfigJrc(io::PackedFile& packedFile) const;

    std::unique_ptr<io::PackedFile> m_packedFile;
    MobileGroup& m_mobileGroup;
    MobileGroupDefinition& m_definition;
    std::unique_ptr<ConfigJRC> m_config;
    std::optional<ColorScheme> m_colorScheme;
    QHash<QString, QString> m_files; ///< During a save: the file that each entry name was given to.
};

} // namespace vendrel::theme
