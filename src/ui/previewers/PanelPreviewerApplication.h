#pragma once

#include "ui/previewers/PanelPreviewer.h"

namespace vendrel::ui {

/// The icon of a phone application and the main values of its descriptor.
class PanelPreviewerApplication : public PanelPreviewer {
public:
    explicit PanelPreviewerApplication(QWidget* parent = nullptr) : PanelPreviewer(parent) {}

    void setResource(theme::Resource* resource) override;
    [[nodiscard]] QStringList placeholderLines() const override;
    [[nodiscard]] QStringList descriptorLines() const;

    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    /// The whole descriptor, when a value is cut short.
    bool event(QEvent* event) override;
    void paintPreview(QPainter& painter) const override;

private:
    QImage m_currImage;
};

} // namespace vendrel::ui
