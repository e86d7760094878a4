/*
 * Shows one picture, or a centred text while there is none. For a picture from the pool the URL is
 * kept as a note of what has to be given back; one handed over directly leaves no URL. Both ways
 * of setting a picture pass through the QImage overload, which does the releasing.
 */
#include "ui/previewers/PanelPreviwerImage.h"

#include "io/image/ImagePool.h"
#include "ui/previewers/PanelPreviewer.h"

#include <QPainter>

namespace vendrel::ui {

namespace {

QString noImageText()
{
    return base::Localization::get("No image");
}

} // namespace

void PanelPreviwerImage::setIcon(const QImage& image)
{
    if (m_currURL)
        io::ImagePool::dispose(*m_currURL);
    m_currURL.reset();
    m_currImage = image;
    update();
}

void PanelPreviwerImage::setIcon(const QUrl& url)
{
    // Releases the old picture first, so a failed load leaves the widget empty. The repaint
    // requested here happens later and finds the new image.
    setIcon(QImage());
    try {
        m_currImage = io::ImagePool::getImage(url);
    } catch (const base::IOException&) {
        return;
    }
    // Stored only after a successful load, so that dispose() is not called for a picture that was
    // never obtained.
    m_currURL = url;
}

QSize PanelPreviwerImage::minimumSizeHint() const
{
    const QFontMetrics metrics(previewFont());
    return {metrics.horizontalAdvance(noImageText()) + 10, 3 * metrics.height()};
}

void PanelPreviwerImage::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!m_currImage.isNull())
        return drawFitted(painter, m_currImage, size());

    painter.setFont(previewFont());
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText((width() - metrics.horizontalAdvance(noImageText())) / 2,
                     (height() - metrics.height()) / 2, noImageText());
}

} // namespace vendrel::ui
