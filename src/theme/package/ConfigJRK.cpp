/*
 * Fills the later configuration format from a package or from theme elements and writes its
 * resource section. While reading, parseSummary() and parseResources() take the elements peculiar
 * to this format and leave the rest to ConfigJRC. While writing, buildElement() sorts elements
 * into the setting, application and resource maps, which saveResource() turns into lines.
 * Application descriptors have a map of their own, so lookups and entry lists consult it besides
 * the inherited resources.
 */
#include "theme/package/ConfigJRK.h"

#include "io/xml/XmlReader.h"
#include "theme/Doc.h"
#include "theme/elements/Application.h"
#include "theme/elements/Setting.h"
#include "theme/package/ColorScheme.h"

namespace vendrel::theme {

QString ConfigJRK::applicationValue(const QString& key) const
{
    const QString entry = m_applicationHash.value(key);
    return entry.isEmpty() ? resourceValue(key) : entry;
}

QStringList ConfigJRK::namedEntries() const
{
    QStringList entries = ConfigJRC::namedEntries();
    for (const QString& descriptor : m_applicationHash) {
        if (!descriptor.isEmpty())
            entries << descriptor << Application::archiveNameOf(descriptor);
    }
    return entries;
}

bool ConfigJRK::parseSummary(const QString& name, const io::XmlReader& cursor)
{
    const QString content = cursor.getAttribute(u"content").value_or(QString());
    if (name == "model")
        m_summaryModels << content;
    else if (name == "txt" && cursor.getAttribute(u"name") == "Resolution:" && content.endsWith("pixels"))
        m_summaryHash.insert("Resolution:", content.chopped(1)); // Packages in circulation say "pixel".
    else
        return ConfigJRC::parseSummary(name, cursor);
    return true;
}

void ConfigJRK::finishSummary()
{
    // Tests whether the list was set, not whether it has content: a first summary without models
    // fixes an empty list, and later summaries cannot fill it.
    if (!m_models)
        m_models = m_summaryModels;
    m_summaryModels.clear();
}

bool ConfigJRK::parseResources(const QString& name, const io::XmlReader& cursor)
{
    // A "table" element is refused here and never reaches the base class.
    if (name != "app")
        return name != "table" && ConfigJRC::parseResources(name, cursor);
    storeAttribute(m_applicationHash, cursor, u"jad");
    return true;
}

void ConfigJRK::buildElement(const FormatElement& element)
{
    const QString& key = element.getKey();
    const auto* resource = dynamic_cast<const Resource*>(&element);
    const bool isApplication = dynamic_cast<const Application*>(&element) != nullptr;
    if (!resource && !dynamic_cast<const Setting*>(&element))
        return;
    if (resource && !element.isMandatory() && element.isDefault() && !listsDefaultOf(element))
        return;

    // ThemeFile::saveResources() sets the suggested names, so it has to run before the
    // configuration is built; otherwise names from an earlier save would be listed.
    const QString value = resource ? resource->getSuggestedFileName() : element.get().toString();
    if (element.isMandatory() && value.isEmpty()) {
        Doc::addMessage(
            key
            + (resource && !isApplication
                   ? " : This is a selection mandatory resource. Please assign it to a resource file"
                   : " : This is a assignment mandatory setting. Please assign a value"));
    } else if (!resource) {
        // An optional setting gets its line even when empty, whereas an optional resource without
        // a name gets none.
        m_settingHash.insert(key, value);
    } else if (!value.isEmpty()) {
        checkFileName(value, "Filename");
        (isApplication ? m_applicationHash : m_resourceHash).insert(key, value);
    }
}

QString ConfigJRK::saveResource() const
{
    QString text = "<format type=\"theme\" version=\"1.1\">\n"
        + tableLine("res", colorSchemeKey, "src", colorSchemeEntry) + resourceLines();
    // QMap iterates in key order, which keeps the output independent of the order of the elements.
    for (const auto& [key, value] : m_settingHash.asKeyValueRange())
        text += tableLine("set", key, "value", value);
    for (const auto& [key, descriptor] : m_applicationHash.asKeyValueRange())
        text += tableLine("app", key, "jad", descriptor);
    return text + "</format>\n";
}

bool ConfigJRKQualcomm::listsDefaultOf(const FormatElement& element) const
{
    return !element.isVisible();
}

} // namespace vendrel::theme
