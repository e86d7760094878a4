/*
 * Puts a picture above a line with its name and pixel size, and fills all of them in one step. The
 * texts are derived from the image that the picture widget ends up with, so a file that cannot be
 * read looks the same as no file. A selection made while the accessory is hidden is not loaded.
 */
#include "ui/previewers/FilePreviewer.h"

#include "base/Localization.h"
#include "base/Text.h"
#include "io/image/ImagePool.h"
#include "ui/previewers/PanelPreviwerImage.h"
#include "ui/widgets/ElidedLabel.h"
#include "ui/widgets/WidgetTools.h"

namespace vendrel::ui {

namespace {

constexpr int etched = static_cast<int>(QFrame::Box) | QFrame::Sunken;

} // namespace

FilePreviewer::FilePreviewer(QWidget* parent)
    : QFrame(parent),
      m_picture(new PanelPreviwerImage),
      m_caption(new QWidget),
      m_name(new ElidedLabel),
      m_size(plainLabel())
{
    auto* pictureFrame = new QFrame;
    pictureFrame->setFrameStyle(etched);
    tightLayout<QVBoxLayout>(pictureFrame)->addWidget(m_picture);

    auto* caption = tightLayout<QHBoxLayout>(m_caption);
    caption->setSpacing(4);
    caption->addWidget(m_name, 1);
    caption->addWidget(m_size);

    setFrameStyle(etched);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->addWidget(pictureFrame, 1);
    column->addWidget(m_caption);
    loadImage({});
}

void FilePreviewer::loadImage(const QString& file)
{
    // The empty path bypasses the pool; clearing the picture also releases the one shown before.
    if (file.isEmpty())
        m_picture->setIcon(QImage());
    else
        m_picture->setIcon(io::ImagePool::urlOf(file));

    const QImage& image = m_picture->getImage();
    const QString name = image.isNull() ? QString() : base::fileNameOf(file);
    // A 48x32 picture shows its name with a colon and "48x32"; without one, the localized
    // "Filename" and "000x000" take their places.
    m_name->setText(image.isNull() ? base::Localization::get("Filename") : name + ':');
    m_caption->setToolTip(plainToolTip(name));
    m_size->setText(image.isNull() ? "000x000" : QString("%1x%2").arg(image.width()).arg(image.height()));
}

void FilePreviewer::selectedFileChanged(const QString& path)
{
    if (isVisible())
        loadImage(path);
}

} // namespace vendrel::ui
