/*
 * Shows the selected resource's preview, file name and size, and lets the user replace or remove
 * its file. A file from the chooser and a dropped one both end in addResource, which checks the
 * file, stores it and reports failures. When the selection changes, notifyChangeList brings the
 * fields, the buttons and the previewer into line with it. The enabled state of the buttons
 * matters beyond looks, since their handlers use the selected resource without a null check.
 */
#include "ui/tabs/PanelResource.h"

#include "base/Text.h"
#include "base/Worker.h"
#include "io/FileFilterType.h"
#include "theme/elements/Resource.h"
#include "ui/previewers/FilePreviewer.h"
#include "ui/previewers/PanelPreviewerApplication.h"
#include "ui/previewers/PanelPreviewerImage.h"
#include "ui/previewers/PanelPreviewerSound.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/UIUtils.h"
#include "ui/widgets/WidgetTools.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vendrel::ui {

using base::Localization;
using theme::Resource;

namespace {

// Extensions are expected without a dot: "wav" becomes the pattern "*.wav".
FileChooser::Filter filterFor(const Resource& resource)
{
    io::FileFilterTypeJFileChooser types;
    QStringList patterns;
    for (const QString& extension : resource.getSupportedTypeExtensions()) {
        types.addType(extension);
        patterns << "*." + extension;
    }
    return {types.getDescription(), patterns};
}

} // namespace

// The previewer comes without a parent. Adding it to the controls' layout gives it one, which then
// deletes it.
PanelResource::PanelResource(const QString& className, Lists lists, PanelPreviewer* previewer)
    : PanelThemeElement(className, lists),
      m_previewer(previewer),
      m_fileName(new QLineEdit),
      m_fileSize(plainLabel()),
      m_browse(new QPushButton),
      m_clear(new QPushButton)
{
    m_previewer->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_fileName->setReadOnly(true);
    // A line edit takes drops by default. With that off, a drop on the name reaches the controls'
    // parent, where the filter below handles it.
    m_fileName->setAcceptDrops(false);
    // The width hint is ignored so that a long file name cannot widen the tab.
    m_fileName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QFont sizeFont = boldOf(font());
    sizeFont.setItalic(true);
    m_fileSize->setFont(sizeFont);
    m_fileSize->setForegroundRole(QPalette::PlaceholderText);
    m_browse->setObjectName("jButtonBrowse");
    m_clear->setObjectName("jButtonClear");

    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    grid->setColumnStretch(0, 1);
    grid->addWidget(m_fileName, 0, 0);
    grid->addWidget(m_browse, 0, 1);
    grid->addWidget(m_fileSize, 1, 0);
    grid->addWidget(m_clear, 1, 1);
    controls().addWidget(m_previewer, 1);
    controls().addSpacing(8);
    controls().addLayout(grid);
    controls().addStretch();

    QWidget* dropTarget = controls().parentWidget();
    dropTarget->setAcceptDrops(true);
    dropTarget->installEventFilter(this);
    connect(m_browse, &QPushButton::clicked, this, &PanelResource::browse);
    connect(m_clear, &QPushButton::clicked, this, &PanelResource::clearResource);
    // Must follow the creation of the widgets whose texts it sets. The qualified name shows that
    // no derived override is reached from a constructor.
    PanelResource::currentLocaleChanged();
}

Resource* PanelResource::getSelectedResource() const
{
    // Null when nothing is selected or when the selected element is no resource.
    return dynamic_cast<Resource*>(getSelectedThemeElement());
}

void PanelResource::setMaxVisualResourceDimension(QSize size)
{
    m_maxPreviewerSize = size;
    fitPreviewer();
}

void PanelResource::fitPreviewer()
{
    // The previewer's own minimum wins over the bound: with a bound of 200 and a minimum hint of
    // 230, the limit is 230. The hint can change with the texts and the resource, so this is
    // repeated after either changes.
    m_previewer->setMaximumHeight(
        std::max(m_maxPreviewerSize.height(), m_previewer->minimumSizeHint().height()));
}

void PanelResource::currentLocaleChanged()
{
    m_browse->setText(Localization::get("Browse"));
    m_clear->setText(Localization::get("Clear"));
    resetTextFieldResourceValue();
    fitPreviewer();
    PanelThemeElement::currentLocaleChanged();
}

void PanelResource::notifyChangeList()
{
    resetTextFieldResourceValue();
    m_previewer->setResource(getSelectedResource());
    fitPreviewer();
}

void PanelResource::resetTextFieldResourceValue()
{
    const Resource* resource = getSelectedResource();
    const bool assigned = resource && !resource->isEmpty();
    m_browse->setEnabled(resource != nullptr);
    m_clear->setEnabled(assigned);
    m_fileName->setText(assigned ? base::fileNameOf(resource->getFile()) : QString());
    // Setting the text leaves the cursor at its end, which would scroll the beginning of a long
    // name out of sight.
    m_fileName->setCursorPosition(0);
    m_fileName->setToolTip(plainToolTip(m_fileName->text()));
    m_fileSize->setText(Localization::get("PanelResource.file_size_label")
                        + QString(" %1 kb").arg(resource ? resource->getFileSize() : 0));
}

void PanelResource::browse()
{
    // All resource tabs share the folder of the last choice.
    static FileChooser chooser;
    // Relies on Browse being disabled while no resource is selected. A cancelled choice yields no
    // file and changes nothing.
    if (const auto file = chooser.choose(this,
                                         {.filter = filterFor(*getSelectedResource()),
                                          .purpose = "Browse",
                                          .accessory = createChooserAccessory()}))
        addResource(*file);
}

void PanelResource::addResource(const QString& file)
{
    Resource* resource = getSelectedResource();
    if (!resource)
        return;
    if (!QFileInfo::exists(file))
        return UIUtils::showErrorMessage(this, "PanelResource.fileNotFound", {base::fileNameOf(file)});
    // A base::Exception from either call is shown to the user. If setValue throws,
    // updateResourceSelected is skipped.
    try {
        resource->setValue(file);
        updateResourceSelected();
    } catch (const base::Exception& failure) {
        UIUtils::showErrorMessage(this, failure);
    }
}

void PanelResource::clearResource()
{
    // Relies on Clear being disabled unless a resource with a file is selected.
    getSelectedResource()->clear();
    updateResourceSelected();
}

bool PanelResource::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::Drop)
        return PanelThemeElement::eventFilter(watched, event);
    // The cast holds for both event types, since Qt's drag enter event derives from its drop
    // event. Returning true keeps the event from the widget itself.
    handleDrop(*static_cast<QDropEvent*>(event));
    return true;
}

void PanelResource::handleDrop(QDropEvent& event)
{
    const auto file = firstFileOf(*event.mimeData());
    const Resource* resource = getSelectedResource();
    // While a drag enters, any file will do if a resource is selected. The format is tested only
    // at the drop, and an unsupported file is then ignored without a message.
    if (!file || !resource || (event.type() == QEvent::Drop && !resource->isSupportedFormat(*file)))
        return event.ignore();

    // The posted call gets its own copy of the path because it outlives this function, and
    // addResource looks up the selected resource when it runs.
    acceptAsCopy(event);
    // A message box must wait until the drag has ended.
    if (event.type() == QEvent::Drop)
        base::post(this, [this, path = *file] { addResource(path); });
}

PanelVisualResource::PanelVisualResource(const QString& className)
    : PanelResource(className, Lists::AllAndByPreview, new PanelPreviewerImage)
{
}

QWidget* PanelVisualResource::createChooserAccessory() const
{
    return new FilePreviewer;
}

PanelResourceSound::PanelResourceSound()
    : PanelResource("PanelResourceSound", Lists::All, new PanelPreviewerSound)
{
}

void PanelResourceSound::stop()
{
    // The cast is valid because the constructor passes a PanelPreviewerSound.
    static_cast<PanelPreviewerSound&>(previewer()).stop();
}

QWidget* PanelResourceSound::createChooserAccessory() const
{
    // A second player, separate from the tab's own, so stop() does not reach it.
    return new PanelPreviewerSound;
}

PanelResourceApplication::PanelResourceApplication()
    : PanelResource("PanelResourceApplication", Lists::All, new PanelPreviewerApplication)
{
}

} // namespace vendrel::ui
