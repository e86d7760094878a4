/*
 * Copies the values of theme elements into attributes of the SVG drawings. setPreview() picks the
 * way by the element's type: a colour ends up in style, fill and stroke, a visual in href. Both
 * ways lead to setValue(), which goes through all the drawings, so one call updates each shape
 * attribute found under the id.
 */
#include "theme/DisplayBinding.h"

#include "base/Resource.h"
#include "base/Text.h"
#include "io/image/ImagePool.h"
#include "theme/Theme.h"
#include "theme/elements/Color.h"
#include "theme/elements/Visual.h"

#include <QFileInfo>

namespace vendrel::theme {

DisplayBinding::DisplayBinding(Theme& theme) : m_theme(theme), m_drawings(theme.getPreviewSvg())
{
    // Dropped once here, because setValue() and getValue() dereference the entries unchecked.
    std::erase(m_drawings, nullptr);
}

void DisplayBinding::loadPreviewSVG()
{
    // Each element is guarded on its own, so a failure in one does not keep the rest from being
    // bound.
    const auto bind = [this](const auto& elements) {
        for (const ThemeElement* element : elements)
            base::printingFailures([&] { setPreview(*element); });
    };
    // Where elements share an id, the later kind wins.
    bind(m_theme.getColorResources());
    bind(m_theme.getIconResources());
    bind(m_theme.getImageResources());
    bind(m_theme.getAnimationResources());
    bind(m_theme.getMobileGroupDefinition().getThemeElements<Visual>());
}

bool DisplayBinding::setPreview(const ThemeElement& element)
{
    if (const auto* color = dynamic_cast<const Color*>(&element)) {
        setPreviewColor(color->getKey(), color->getColor());
        return true;
    }
    const auto* visual = dynamic_cast<const Visual*>(&element);
    if (!visual)
        return false;
    // A default visual without a URL writes nothing but still counts as handled.
    if (!visual->isDefault())
        setPreviewFile(visual->getKey(), visual->getFile());
    else if (const auto url = visual->getDefaultURL())
        setPreviewURL(visual->getKey(), *url);
    return true;
}

void DisplayBinding::setPreviewColor(const QString& id, const QColor& color)
{
    // The rgb() text below has no alpha, so it goes into the style as opacity: 128 becomes about
    // 0.502.
    const float opacity =
        color.alpha() == Color::opaqueAlpha ? 1.0F : static_cast<float>(color.alpha()) / 255.0F;
    const QString rgb = QString("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
    setValue(id, u"style", "opacity: " + base::decimalText(opacity));
    setValue(id, u"fill", rgb);
    setValue(id, u"stroke", rgb);
}

void DisplayBinding::setPreviewFile(const QString& id, const QString& file)
{
    setPreviewURL(id, QFileInfo::exists(file) ? io::ImagePool::urlOf(file) : base::Resource::black.url());
}

void DisplayBinding::setPreviewURL(const QString& id, const QUrl& url)
{
    const QString reference = url.toString(QUrl::FullyEncoded);
    // The old reference has to be read before it is overwritten. Binding the same URL again must
    // not dispose of a picture that stays in use.
    if (const auto previous = getValue(id, u"href"); previous && previous != reference)
        io::ImagePool::dispose(QUrl(*previous));
    setValue(id, u"href", reference);
}

bool DisplayBinding::setValue(const QString& id, QStringView attribute, const QString& value)
{
    bool replaced = false;
    for (const auto& drawing : m_drawings) {
        const auto current = drawing->getAttribute(id, attribute);
        // The search covers the whole value, so a style such as "fill:none" is kept as well. A
        // href is exempt, since a URL may contain those letters by chance.
        if (!current || (attribute != u"href" && current->contains(u"none", Qt::CaseInsensitive)))
            continue;
        drawing->setAttribute(id, attribute, value);
        replaced = true;
    }
    return replaced;
}

std::optional<QString> DisplayBinding::getValue(const QString& id, QStringView attribute) const
{
    for (const auto& drawing : m_drawings) {
        if (auto value = drawing->getAttribute(id, attribute))
            return value;
    }
    return std::nullopt;
}

} // namespace vendrel::theme
