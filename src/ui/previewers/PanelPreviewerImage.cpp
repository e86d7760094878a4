/*
 * Narrows the resource to a Visual and keeps its image for painting; the placeholder lines end
 * with the visual's size text.
 */
#include "ui/previewers/PanelPreviewerImage.h"

#include "theme/elements/Visual.h"

namespace vendrel::ui {

void PanelPreviewerImage::setResource(theme::Resource* resource)
{
    auto* visual = dynamic_cast<theme::Visual*>(resource);
    m_currImage = visual ? visual->getImage() : QImage();
    // Passes on the narrowed pointer, so that the static_cast in placeholderLines() meets either a
    // Visual or null.
    PanelPreviewer::setResource(visual);
}

QStringList PanelPreviewerImage::placeholderLines() const
{
    const auto* visual = static_cast<const theme::Visual*>(getResource());
    if (!visual)
        return {};
    return {kindLine(), base::Localization::get("Preview"), {}, mandatoryLine(), visual->sizeText()};
}

} // namespace vendrel::ui
