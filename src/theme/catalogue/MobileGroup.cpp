#include "theme/catalogue/MobileGroup.h"

#include "base/Installation.h"
#include "base/Text.h"
#include "io/xml/XmlParser.h"
#include "theme/catalogue/MobileGroupDefinition.h"

namespace vendrel::theme {

namespace {

QString textOf(const io::XmlElement& parent, QStringView child)
{
    return parent.childText(child).value_or(QString());
}

QString normalisedFolder(QString path)
{
    return path.replace('\\', '/').split('/', Qt::SkipEmptyParts).join('/');
}

} // namespace

std::unique_ptr<io::XmlElement> parseGroupFile(const QByteArray& document)
{
    const io::ReferenceResolver resolver;
    return io::parseXml(document, &resolver, io::ExternalDtd::Load);
}

MobileModel::MobileModel(QString name, QString imageFile)
    : m_name(std::move(name)), m_mobileImageFile(std::move(imageFile))
{
    if (m_name.isEmpty())
        throw base::IllegalArgumentException("MobileModel name cannot be empty");
}

MobileGroup::MobileGroup(QString resourceName, const QByteArray& document)
    : m_resourceName(std::move(resourceName))
{
    loadGroupDescription(parseGroupFile(document)->requiredChild(u"group_description"));
}

void MobileGroup::loadGroupDescription(const io::XmlElement& description)
{
    m_id = description.childText(u"group_id");
    m_name = textOf(description, u"group_name");
    m_description = textOf(description, u"group_description_text");
    m_mobileFamily = textOf(description, u"family_name");
    const QString extension = textOf(description, u"theme_file_extension");
    m_defaultThemeFileExtension = extension.isEmpty() ? "jqt" : extension;
    m_basePath = normalisedFolder(textOf(description, u"base_path"));
    m_defaultThemePath = normalisedFolder(textOf(description, u"default_theme_path"));
    m_showInactiveColors = !base::equalsIgnoreCase(textOf(description, u"show_inactive_colors"), u"false");

    for (const io::XmlElement* model : description.children(u"model"))
        m_models.emplace_back(textOf(*model, u"model_name"),
                              referenceName(m_basePath, textOf(*model, u"model_preview_image")));
    m_modelsSmallIcon = m_basePath + '/' + textOf(description, u"models_icon");

    for (const io::XmlElement* element : description.children(u"display")) {
        const MobileDisplay& display = m_displays.emplace_back(*element, m_basePath);
        m_largestDisplay = m_largestDisplay.expandedTo({display.getWidth(), display.getHeight()});
    }
}

QStringList MobileGroup::getModelNames() const
{
    QStringList names;
    std::ranges::transform(m_models, std::back_inserter(names), &MobileModel::getName);
    return names;
}

QStringList MobileGroup::getModelIcons() const
{
    QStringList icons;
    std::ranges::transform(m_models, std::back_inserter(icons), &MobileModel::getMobileImageFile);
    return icons;
}

bool MobileGroup::supportsModels(const QStringList& names) const
{
    const QStringList own = getModelNames();
    return std::ranges::all_of(names,
                               [&](const QString& name) { return own.contains(name, Qt::CaseInsensitive); });
}

MobileDisplay* MobileGroup::getDisplay(const QString& id)
{
    const auto found = std::ranges::find(m_displays, id, &MobileDisplay::getId);
    return found == m_displays.end() ? nullptr : &*found;
}

std::optional<drawing::Drawings> MobileGroup::getDisplaySVGs(const QString& displayId)
{
    MobileDisplay* display = getDisplay(displayId);
    return display ? std::optional(display->getElementSVGs()) : std::nullopt;
}

drawing::Drawings MobileGroup::getAllDisplaySVGs()
{
    drawing::Drawings all;
    for (MobileDisplay& display : m_displays)
        std::ranges::copy(display.getElementSVGs(), std::back_inserter(all));
    return all;
}

void MobileGroup::freeResources()
{
    std::ranges::for_each(m_displays, &MobileDisplay::freeResources);
}

std::unique_ptr<MobileGroupDefinition> MobileGroup::getNewMobileGroupDefinition(Theme& theme)
{
    return std::make_unique<MobileGroupDefinition>(base::readReference(m_resourceName), *this, theme);
}

} // namespace vendrel::theme
