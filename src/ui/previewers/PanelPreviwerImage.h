#pragma once

#include <QImage>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace vendrel::ui {

/// Any picture, shrunk to fit; "No image" while there is none.
class PanelPreviwerImage : public QWidget {
public:
    using QWidget::QWidget;

    void setIcon(const QImage& image);

    /// Takes the picture from the cache and releases the one before. One that cannot be read is none.
    void setIcon(const QUrl& url);

    [[nodiscard]] const QImage& getImage() const { return m_currImage; }
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_currImage;
    std::optional<QUrl> m_currURL;
};

} // namespace vendrel::ui
