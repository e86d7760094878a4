#pragma once

#include "base/Localization.h"
#include "ui/widgets/Panels.h"

namespace vendrel::theme {
class Resource;
}

namespace vendrel::ui {

/// Shows the file of a resource or, when there is nothing to show, a few lines about the resource.
class PanelPreviewer : public JDarkerPanel, public base::Localized {
public:
    /// Call it again when the resource has changed. Null lets go of everything.
    virtual void setResource(theme::Resource* resource);
    [[nodiscard]] theme::Resource* getResource() const { return m_resource; }

    /// The lines that stand in for a preview; an empty one is a gap.
    [[nodiscard]] virtual QStringList placeholderLines() const { return {}; }

    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QSize sizeHint() const override { return minimumSizeHint(); }
    void currentLocaleChanged() override;

protected:
    static constexpr int textMargin = 5;

    explicit PanelPreviewer(QWidget* parent);

    void paintEvent(QPaintEvent* event) override;

    /// Whether paintPreview() is used rather than paintErrorMsg().
    [[nodiscard]] virtual bool hasPreview() const;

    // Both get a painter with the font and the colour of the texts.
    virtual void paintPreview(QPainter& /*painter*/) const {}
    virtual void paintErrorMsg(QPainter& painter) const;

    /// Draws centred lines, the first on the baseline `y`.
    void drawLines(QPainter& painter, int y, const QStringList& lines) const;

    /// The localized name of the resource's kind.
    [[nodiscard]] QString kindLine() const;

    /// Empty for an optional resource.
    [[nodiscard]] QString mandatoryLine() const;

private:
    theme::Resource* m_resource = nullptr;
    QColor m_borderColor;
};

/// The font of the texts in previews.
[[nodiscard]] QFont previewFont();

/// Where a picture goes in a panel: in the middle, shrunk to fit and never enlarged.
[[nodiscard]] QRect fittedRect(QSize picture, QSize panel);
void drawFitted(QPainter& painter, const QImage& picture, QSize panel);

} // namespace vendrel::ui
