#pragma once

#include <QMap>
#include <QSize>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace vendrel::io {
class PackedFile;
class XmlReader;
} // namespace vendrel::io

namespace vendrel::theme {

class FormatElement;
class Summary;

/// "config.jrc", the configuration of a first-generation package: the summary's texts and which
/// entry fills which slot. It is filled once, by one of the two build() operations.
class ConfigJRC {
public:
    static constexpr char entryName[] = "config.jrc";
    static constexpr char colorSkinKey[] = "Color skin";

    virtual ~ConfigJRC() = default;

    /// Reads a package's "config.jrc", or else its "config.jrk".
    [[nodiscard]] static std::unique_ptr<ConfigJRC> readFrom(const io::PackedFile& packedFile);

    /// Reads a file's content. Throws ParseException, or NumberFormatException for a bad "Resolution:".
    void build(const QByteArray& document);

    /// Takes the theme's values. What is mandatory and missing is a warning of the running save; a
    /// wrong summary or a file name that phones refuse throws.
    void build(Summary& summary, const std::vector<FormatElement*>& elements);

    /// The file's content. Equal values give equal bytes.
    [[nodiscard]] QByteArray toBytes() const;

    // The empty text for a key that is not there.
    [[nodiscard]] QString summaryValue(const QString& key) const { return m_summaryHash.value(key); }
    [[nodiscard]] QString resourceValue(const QString& key) const { return m_resourceHash.value(key); }
    [[nodiscard]] QString settingValue(const QString& key) const { return m_settingHash.value(key); }
    [[nodiscard]] virtual QString applicationValue(const QString& key) const { return resourceValue(key); }

    void forceResource(const QString& key, const QString& name) { m_resourceHash.insert(key, name); }

    /// Every entry that the configuration names.
    [[nodiscard]] virtual QStringList namedEntries() const;

    [[nodiscard]] virtual QString fileName() const { return entryName; }
    [[nodiscard]] virtual std::optional<QString> getFamily() const { return "mobile_pa"; }
    [[nodiscard]] virtual QStringList getModels() const { return {}; }
    [[nodiscard]] int getScreenWidth() const { return m_screenSize.width(); }
    [[nodiscard]] int getScreenHeight() const { return m_screenSize.height(); }

protected:
    using Values = QMap<QString, QString>;

    [[nodiscard]] virtual QString rootName() const { return "theme_config_info"; }
    [[nodiscard]] virtual QString tableName() const { return "resource_assignment"; }

    // Each takes the cursor's current element, whose name is given in lower case, or answers false.
    virtual bool parseSummary(const QString& name, const io::XmlReader& cursor);
    virtual bool parseResources(const QString& name, const io::XmlReader& cursor);
    virtual void finishSummary() {}

    virtual void buildElement(const FormatElement& element);
    [[nodiscard]] virtual QString saveResource() const;

    /// One line of the resource table.
    [[nodiscard]] static QString tableLine(const QString& tag, const QString& key, const QString& attribute,
                                           const QString& value);
    [[nodiscard]] QString resourceLines() const;
    static void storeAttribute(Values& values, const io::XmlReader& cursor, QStringView attribute);
    static void checkFileName(const QString& name, const QString& what);

    Values m_summaryHash;
    Values m_resourceHash;
    Values m_settingHash;

private:
    void parseSection(io::XmlReader cursor, const QString& what,
                      bool (ConfigJRC::*parse)(const QString&, const io::XmlReader&));
    void parseResolution();
    [[nodiscard]] QString saveSummary() const;
    [[nodiscard]] QString contentOf(const QString& summaryKey) const;

    QSize m_screenSize{0, 0};
};

} // namespace vendrel::theme
