#include "theme/package/ConfigJRC.h"

#include "base/Localization.h"
#include "base/Text.h"
#include "io/PackedFile.h"
#include "io/xml/XmlReader.h"
#include "theme/Doc.h"
#include "theme/elements/Resource.h"
#include "theme/elements/Summary.h"
#include "theme/package/ColorSkin.h"
#include "theme/package/ConfigJRK.h"

namespace vendrel::theme {

using base::ParseException;
using io::XmlReader;

namespace {

QString attributeText(const QString& name, const QString& value)
{
    // Written as they are, tabs and line ends would be read back as blanks.
    static const QHash<QChar, QString> escapes = {{'&', "&amp;"}, {'<', "&lt;"},   {'"', "&quot;"},
                                                  {'\t', "&#9;"}, {'\n', "&#10;"}, {'\r', "&#13;"}};
    QString text = name + "=\"";
    for (const QChar c : value) {
        if (escapes.contains(c))
            text += escapes.value(c);
        else if (c >= u' ') // XML 1.0 has no way to write the other control characters.
            text += c;
    }
    return text + '"';
}

} // namespace

std::unique_ptr<ConfigJRC> ConfigJRC::readFrom(const io::PackedFile& packedFile)
{
    const bool isFirstGeneration = !packedFile.newFile(entryName);
    std::unique_ptr<ConfigJRC> config =
        isFirstGeneration ? std::make_unique<ConfigJRC>() : std::make_unique<ConfigJRK>();
    config->build(packedFile.readEntry(config->fileName()));
    return config;
}

void ConfigJRC::build(const QByteArray& document)
{
    XmlReader reader(document, io::DefaultConfigJRCResolver(), rootName(), "", "config.dtd");
    for (int index = 0; index < reader.size(); ++index) {
        reader.visit(index);
        if (base::equalsIgnoreCase(reader.getName(), u"summary")) {
            parseSection(reader.section(), "summary", &ConfigJRC::parseSummary);
            finishSummary();
        } else if (base::equalsIgnoreCase(reader.getName(), tableName()))
            parseSection(reader.section(), "resource", &ConfigJRC::parseResources);
        else
            throw ParseException("Invalid " + fileName() + " file : unknown [" + reader.getName()
                                 + "] element.");
    }
    parseResolution();
}

void ConfigJRC::parseSection(XmlReader cursor, const QString& what,
                             bool (ConfigJRC::*parse)(const QString&, const XmlReader&))
{
    for (int index = 0; index < cursor.size(); ++index) {
        cursor.visit(index);
        if (!(this->*parse)(cursor.getName().toLower(), cursor))
            throw ParseException("Invalid " + what + " structure on " + fileName() + " : unknown ["
                                 + cursor.getName() + "] element.");
    }
}

void ConfigJRC::storeAttribute(Values& values, const XmlReader& cursor, QStringView attribute)
{
    values.insert(cursor.getAttribute(u"name").value_or(cursor.getName()),
                  cursor.getAttribute(attribute).value_or(QString()));
}

bool ConfigJRC::parseSummary(const QString& name, const XmlReader& cursor)
{
    if (!QStringList{"watermark", "headline", "description", "copyright", "txt", "url"}.contains(name))
        return false;
    storeAttribute(m_summaryHash, cursor, u"content");
    return true;
}

bool ConfigJRC::parseResources(const QString& name, const XmlReader& cursor)
{
    if (name == "res")
        storeAttribute(m_resourceHash, cursor, u"src");
    else if (name == "set")
        storeAttribute(m_settingHash, cursor, u"value");
    else
        return name == "table";
    return true;
}

void ConfigJRC::parseResolution()
{
    const QString resolution = base::trimmed(summaryValue("Resolution:"));
    const qsizetype times = resolution.indexOf('x');
    const qsizetype blank = resolution.indexOf(' ');
    if (times < 0 || blank < times)
        throw base::NumberFormatException("Not a resolution: \"" + resolution + '"');
    m_screenSize = {base::parseInt(resolution.left(times)),
                    base::parseInt(resolution.left(blank).mid(times + 1))};
}

void ConfigJRC::build(Summary& summary, const std::vector<FormatElement*>& elements)
{
    if (!summary.isCorrect())
        throw base::IOException("Summary is not acceptable. Theme not saved");
    for (int index = 0; index < summary.SIZE(); ++index)
        m_summaryHash.insert(summary.getKey(index), summary.get(index));
    for (const FormatElement* element : elements)
        buildElement(*element);
}

void ConfigJRC::buildElement(const FormatElement& element)
{
    const auto* resource = dynamic_cast<const Resource*>(&element);
    if (!resource || !base::equalsIgnoreCase(element.getDomain(), u"theme")
        || (!element.isMandatory() && element.isDefault()))
        return;
    const QString& name = resource->getSuggestedFileName();
    if (element.isMandatory() && name.isEmpty())
        Doc::addMessage(element.getKey()
                        + " : This is a selection mandatory resource. Please assign it to a resource file.");
    checkFileName(name, "File");
    m_resourceHash.insert(element.getKey(), name);
}

void ConfigJRC::checkFileName(const QString& name, const QString& what)
{
    if (!base::Localization::hasJustPrintableAscii7(name))
        throw base::UnsupportedCharsetException(what + " [" + name
                                                + "] has unacceptable characters. The theme was not saved");
}

QStringList ConfigJRC::namedEntries() const
{
    QStringList entries = m_resourceHash.values();
    entries.removeAll(QString());
    return entries;
}

QByteArray ConfigJRC::toBytes() const
{
    return QString("<?xml version=\"1.0\"?>\n<?xml-stylesheet type=\"text/xsl\"?>\n<" + rootName() + ">\n"
                   + saveSummary() + saveResource() + "<summary>\n\t<copyright" + contentOf("copyright")
                   + "/>\n</summary>\n</" + rootName() + ">\n")
        .toUtf8();
}

QString ConfigJRC::contentOf(const QString& summaryKey) const
{
    return '\t' + attributeText("content", m_summaryHash.value(summaryKey, "null"));
}

QString ConfigJRC::saveSummary() const
{
    static constexpr std::pair<const char*, const char*> lines[] = {
        {"watermark", nullptr}, {"headline", nullptr}, {"txt", "Title:"},        {"txt", "Author:"},
        {"txt", "Published:"},  {"txt", "Version:"},   {"txt", "Resolution:"},   {"txt", "Vendor:"},
        {"txt", "Price:"},      {"url", "URL:"},       {"description", nullptr},
    };
    QString text = "\t<summary>\n";
    for (const auto& [tag, name] : lines)
        text += QString("\t\t<") + tag + (name ? QString(" name=\"%1\"").arg(name) : QString())
            + contentOf(name ? name : tag) + "/>\n";
    for (const QString& model : getModels())
        text += "\t\t<model\t" + attributeText("content", model) + "/>\n";
    return text + "\t</summary>\n";
}

QString ConfigJRC::saveResource() const
{
    return "<resource_assignment>\n<table mainline=\"Theme resource table\"\n\tcolumnleft=\"Resource name\"\n"
           "\tcolumnright=\"Assigned file name\"/>\n<!-- resources -->\n"
        + tableLine("res", colorSkinKey, "src", ColorSkin::fileNameFor(summaryValue(Summary::titleKey)))
        + resourceLines() + "</resource_assignment>\n";
}

QString ConfigJRC::tableLine(const QString& tag, const QString& key, const QString& attribute,
                             const QString& value)
{
    return "\t<" + tag + ' ' + attributeText("name", key) + '\t' + attributeText(attribute, value) + "/>\n";
}

QString ConfigJRC::resourceLines() const
{
    QString text;
    for (const auto& [key, entry] : m_resourceHash.asKeyValueRange()) {
        if (!entry.isEmpty())
            text += tableLine("res", key, "src", entry);
    }
    return text;
}

} // namespace vendrel::theme
