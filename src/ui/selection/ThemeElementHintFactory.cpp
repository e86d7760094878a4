/*
 * Chooses a hint for a theme element by its runtime type and hands it to the element. The hint
 * words its text from parameters gathered by a chain of overloads, which runs up to the root kind
 * and appends on the way back, so the general parameters come before the special ones.
 */
#include "ui/selection/ThemeElementHintFactory.h"

#include "base/Localization.h"
#include "base/Text.h"
#include "theme/elements/Color.h"
#include "theme/elements/Visual.h"

namespace vendrel::ui {

using base::MessageParams;
using namespace theme;

namespace {

// Each kind adds to the parameters of its base.

MessageParams paramsOf(const ThemeElement& element)
{
    return {element.getKey(),
            element.isMandatory() ? "ThemeElementHint.mandatory" : "ThemeElementHint.optional"};
}

template <typename Base>
MessageParams extended(const Base& element, const QString& param);

MessageParams paramsOf(const FormatElement& element)
{
    return extended<ThemeElement>(
        element, element.isMapped() ? "FormatElementHint.mapped" : "FormatElementHint.not_mapped");
}

MessageParams paramsOf(const Color& color)
{
    return extended<FormatElement>(
        color, color.getStatus() == Color::ACTIVE ? "ColorHint.status_active" : "ColorHint.status_inactive");
}

MessageParams paramsOf(const Resource& resource)
{
    return extended<FormatElement>(
        resource, resource.hasFile() ? base::fileNameOf(resource.getFile()) : "ResourceHint.noFile");
}

MessageParams paramsOf(const Visual& visual)
{
    return extended<Resource>(visual, visual.sizeText());
}

// Defined after the overloads because its call to paramsOf must find them by ordinary lookup. They
// are not in the elements' namespace, where the later lookup at instantiation would search.
template <typename Base>
MessageParams extended(const Base& element, const QString& param)
{
    // Callers name Base themselves, since a deduced type would pick the calling overload again
    // without end. A Visual yields its key, mandatory state, mapping, file and size text, in that
    // order.
    MessageParams params = paramsOf(element);
    params.emplace_back(param);
    return params;
}

template <typename Kind>
class Hint : public ThemeElementHint {
public:
    Hint(const Kind& element, const QString& name)
        : m_element(element), m_messageFormatKey(name + ".messageFormatKey")
    {
    }

    [[nodiscard]] QString getHint() const override
    {
        return base::Localization::get(m_messageFormatKey, paramsOf(m_element));
    }

private:
    // The element must outlive the hint.
    const Kind& m_element;
    QString m_messageFormatKey;
};

// Visual has to be tested before Resource: a visual is also a resource and would otherwise lose
// its size text. An element that passes no test gets the plain hint with two parameters.
std::unique_ptr<ThemeElementHint> hintFor(const ThemeElement& element)
{
    if (const auto* visual = dynamic_cast<const Visual*>(&element))
        return std::make_unique<Hint<Visual>>(*visual, "VisualHint");
    if (const auto* color = dynamic_cast<const Color*>(&element))
        return std::make_unique<Hint<Color>>(*color, "ColorHint");
    if (const auto* resource = dynamic_cast<const Resource*>(&element))
        return std::make_unique<Hint<Resource>>(*resource, "ResourceHint");
    return std::make_unique<Hint<ThemeElement>>(element, "ThemeElementHint");
}

} // namespace

ThemeElementHint& ThemeElementHintFactory::createHint(ThemeElement& element)
{
    element.setHint(hintFor(element));
    return *element.getHint();
}

ThemeElementHint& ThemeElementHintFactory::getThemeElementHint(ThemeElement& element)
{
    return element.getHint() ? *element.getHint() : createHint(element);
}

} // namespace vendrel::ui
