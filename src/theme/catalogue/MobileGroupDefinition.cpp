#include "theme/catalogue/MobileGroupDefinition.h"

#include "io/PackedFile.h"
#include "theme/catalogue/MobileGroup.h"
#include "theme/elements/Application.h"
#include "theme/elements/Color.h"
#include "theme/elements/Font.h"
#include "theme/elements/Setting.h"
#include "theme/elements/Summary.h"
#include "theme/elements/Visual.h"
#include "theme/package/ColorSkin.h"
#include "theme/package/ConfigJRK.h"

namespace vendrel::theme {

namespace {

template <typename Kind>
std::unique_ptr<ThemeElement> create(const io::XmlElement& definition, Theme& theme)
{
    return std::make_unique<Kind>(definition, theme);
}

std::unique_ptr<ThemeElement> createByName(const io::XmlElement& definition, Theme& theme)
{
    static const QHash<QString, decltype(&create<Color>)> kinds = {
        {"Animation", create<Animation>}, {"Application", create<Application>},
        {"Color", create<Color>},         {"Font", create<Font>},
        {"Icon", create<Icon>},           {"Image", create<Image>},
        {"Setting", create<Setting>},     {"Sound", create<Sound>},
        {"Summary", create<Summary>},     {"Visual", create<Visual>},
    };
    const QString className = definition.name().left(1).toUpper() + definition.name().mid(1);
    if (const auto factory = kinds.value(className))
        return factory(definition, theme);
    throw base::Exception("No such element class: vendrel.framework.doc.resources." + className);
}

void fill(FormatElement& element, const io::PackedFile& packedFile, const ConfigJRC& config)
{
    const QString& key = element.getKey();
    if (dynamic_cast<SummaryField*>(&element)) {
        element.setWithoutUndo(config.summaryValue(key));
    } else if (dynamic_cast<Setting*>(&element)) {
        element.setWithoutUndo(config.settingValue(key));
    } else if (dynamic_cast<Resource*>(&element)) {
        const QString entry =
            dynamic_cast<Application*>(&element) ? config.applicationValue(key) : config.resourceValue(key);
        if (const auto file = packedFile.getFile(entry))
            element.setWithoutUndo(*file);
    }
}

} // namespace

MobileGroupDefinition::MobileGroupDefinition(const QByteArray& groupFile, MobileGroup& group, Theme& theme)
    : m_mobileGroup(group)
{
    try {
        loadGroupDefinition(parseGroupFile(groupFile)->requiredChild(u"group_definition"), theme);
    } catch (const base::Exception& failure) {
        base::printStackTrace(failure);
        freeResources();
        throw base::ParseException(failure.message());
    }
}

MobileGroupDefinition::~MobileGroupDefinition()
{
    freeResources();
}

void MobileGroupDefinition::loadGroupDefinition(const io::XmlElement& definition, Theme& theme)
{
    if (const io::XmlElement* scheme = definition.child(u"color_scheme")) {
        for (const io::XmlElement* child : scheme->requiredChild(u"color_body").children(u"color")) {
            auto color = std::make_unique<Color>(*child, theme);
            color->setVisible(color->getStatus() == Color::ACTIVE || m_mobileGroup.isShowInactiveColors());
            adopt(std::move(color));
        }
    }

    auto summary = std::make_unique<Summary>(definition.requiredChild(u"summary"), theme);
    m_summary = summary.get();
    adopt(std::move(summary));
    for (const auto& field : m_summary->getFields())
        registerThemeElement(*field);

    for (const auto& child : definition.requiredChild(u"resources").children())
        adopt(createByName(*child, theme));
}

void MobileGroupDefinition::adopt(std::unique_ptr<ThemeElement> element)
{
    registerThemeElement(*m_owned.emplace_back(std::move(element)));
}

void MobileGroupDefinition::registerThemeElement(ThemeElement& element)
{
    m_elementsByKey.insert(element.getKey(), &element);
    m_elements.push_back(&element);

    auto* single = dynamic_cast<FormatElement*>(&element);
    if (!single)
        return;
    m_formatElements.push_back(single);
    if (auto* resource = dynamic_cast<Resource*>(single))
        resource->setBasePath(m_mobileGroup.getBasePath());
    single->setMapped(std::ranges::any_of(m_mobileGroup.getDisplays(), [&](MobileDisplay& display) {
        return display.isMappedToSVG(element.getKey());
    }));
}

void MobileGroupDefinition::freeResources()
{
    std::ranges::for_each(m_elements, &ThemeElement::dispose);
}

void MobileGroupDefinition::reset()
{
    std::ranges::for_each(m_elements, &ThemeElement::reset);
}

void MobileGroupDefinition::setWarningInterface(WarningInterface* sink)
{
    for (ThemeElement* element : m_elements)
        element->setWarningInterface(sink);
}

std::unique_ptr<ConfigJRC> MobileGroupDefinition::getNewConfigJRC() const
{
    const QString& family = m_mobileGroup.getMobileFamily();
    std::unique_ptr<ConfigJRC> config;
    if (family == "mobile_pa")
        config = std::make_unique<ConfigJRC>();
    else if (family == "qualcomm")
        config = std::make_unique<ConfigJRKQualcomm>(m_mobileGroup.getModelNames());
    else
        config = std::make_unique<ConfigJRK>(m_mobileGroup.getModelNames());
    config->build(*m_summary, m_formatElements);
    return config;
}

ColorScheme MobileGroupDefinition::getNewColorScheme(const QString& name) const
{
    return {name, getThemeElements<Color>()};
}

ColorSkin MobileGroupDefinition::getNewColorSkin(io::PackedFile& packedFile, const QString& name) const
{
    return {packedFile, name, getNewColorScheme(name), m_formatElements};
}

void MobileGroupDefinition::setValuesFrom(const io::PackedFile& packedFile, const ConfigJRC& config)
{
    for (FormatElement* element : m_formatElements) {
        try {
            fill(*element, packedFile, config);
        } catch (const base::IllegalArgumentException&) {
            continue;
        }
    }
}

void MobileGroupDefinition::setValuesFrom(const ColorScheme& scheme)
{
    for (Color* color : getThemeElements<Color>()) {
        if (scheme.has(color->index()))
            color->setWithoutUndo(scheme.getAsColor(color->index()));
    }
}

} // namespace vendrel::theme
