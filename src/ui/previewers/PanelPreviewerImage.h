#pragma once

#include "ui/previewers/PanelPreviewer.h"

namespace vendrel::ui {

/// The picture of an image, icon or animation; the sizes it may have while there is none.
class PanelPreviewerImage : public PanelPreviewer {
public:
    explicit PanelPreviewerImage(QWidget* parent = nullptr) : PanelPreviewer(parent) {}

    void setResource(theme::Resource* resource) override;
    [[nodiscard]] QStringList placeholderLines() const override;

protected:
    [[nodiscard]] bool hasPreview() const override { return !m_currImage.isNull(); }
    void paintPreview(QPainter& painter) const override { drawFitted(painter, m_currImage, size()); }

private:
    QImage m_currImage;
};

} // namespace vendrel::ui
