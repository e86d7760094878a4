/*
 * Loads a sound into the playback controls and switches the panel between them, the usual
 * placeholder and a wrapped reason why nothing plays. Three flags hold the state: whether the
 * sound counts as playable, whether computers play its kind, and whether the file exists.
 * setFile() works them out and controllerUpdate() can withdraw the first one later; both then call
 * showState() to bring the controls in line.
 */
#include "ui/previewers/PanelPreviewerSound.h"

#include "base/Debug.h"
#include "sound/SoundHeader.h"
#include "theme/elements/Resource.h"
#include "ui/widgets/WidgetTools.h"

#include <QFileInfo>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

namespace vendrel::ui {

using base::Localization;

namespace {

constexpr int reasonHeightInLines = 8;

// Fills each line with as many words as fit. At a width of 100, a line of 50 takes a word of 38,
// since 50 + 38 + 11 = 99, but not one of 39. The slack also has to cover the blank between words,
// which is not measured. A word that is too wide is not split; it gets a line to itself.
QStringList wrapped(const QString& text, int width)
{
    constexpr int slack = 11;
    const QFontMetrics metrics(previewFont());
    QStringList lines{QString()};
    for (const QString& word : text.simplified().split(' ')) {
        QString& line = lines.last();
        if (width > metrics.horizontalAdvance(line) + metrics.horizontalAdvance(word) + slack)
            line += line.isEmpty() ? word : ' ' + word;
        else
            lines << word;
    }
    return lines;
}

} // namespace

PanelPreviewerSound::PanelPreviewerSound(QWidget* parent)
    : PanelPreviewer(parent), SoundControls(this), m_controls(new QWidget)
{
    layOutControls();
    PanelPreviewerSound::currentLocaleChanged();
    // The initial flags mean a playable sound without a file, so the controls start out hidden.
    showState();
}

void PanelPreviewerSound::layOutControls()
{
    auto* buttons = tightLayout<QHBoxLayout>();
    buttons->setContentsMargins(0, 10, 0, 10);
    buttons->addStretch();
    buttons->addWidget(m_play);
    buttons->addSpacing(1);
    buttons->addWidget(m_stop);
    buttons->addStretch();

    auto* column = tightLayout<QVBoxLayout>(m_controls);
    column->addSpacing(30);
    column->addWidget(m_progressBar);
    column->addStretch();
    column->addLayout(buttons);

    // The panel keeps its size when a text takes the place of the controls.
    QSizePolicy policy = m_controls->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_controls->setSizePolicy(policy);
    tightLayout<QVBoxLayout>(this)->addWidget(m_controls);
}

void PanelPreviewerSound::currentLocaleChanged()
{
    m_play->setText(Localization::get("button_play"));
    m_stop->setText(Localization::get("button_stop"));
    PanelPreviewer::currentLocaleChanged();
}

void PanelPreviewerSound::setResource(theme::Resource* resource)
{
    // Comes before the loading, so that an error reported from then on marks this resource and not
    // the previous one.
    PanelPreviewer::setResource(resource);
    if (!resource)
        return setFile({});
    // The resource's own mark goes in and the result is written back. One already marked as not
    // previewable is therefore not loaded again, and stays marked.
    setFile(resource->isEmpty() ? QString() : resource->getFile(), resource->isPreviewable());
    resource->setPreviewable(m_isPlayableSound);
}

void PanelPreviewerSound::setFile(const QString& file, bool playable)
{
    stop();
    m_isFileSet = QFileInfo(file).isFile();
    // Only a sound that is already known not to play is judged by its name: a file that fails to load
    // now is a damaged file of a kind that computers play, not one that only phones play.
    m_isPCSound = playable || file.isEmpty() || sound::hasPlayableExtension(file);
    // A missing file keeps the sound "playable" without loading anything, which leads to the
    // ordinary placeholder and not to a reason. With `playable` false, loadSound() is not called
    // at all.
    m_isPlayableSound = playable && (!m_isFileSet || loadSound(file));
    showState();
}

void PanelPreviewerSound::selectedFileChanged(const QString& path)
{
    if (isVisible())
        setFile(path);
}

void PanelPreviewerSound::controllerUpdate(const sound::ControllerError& error)
{
    m_isPlayableSound = false;
    if (getResource())
        getResource()->setPreviewable(false);
    showState();
    base::printLine("error Event ==> " + error.kind);
    base::printLine("cause == " + error.message);
}

void PanelPreviewerSound::showState()
{
    const bool isReady = PanelPreviewerSound::hasPreview();
    if (!isReady)
        setSoundToDisable();
    m_controls->setVisible(isReady);
    update();
}

QStringList PanelPreviewerSound::placeholderLines() const
{
    if (m_isPlayableSound)
        return {kindLine(), Localization::get("Preview"), {}, {}, mandatoryLine()};
    // Wrapped to the current width on each call, so the line breaks follow when the panel is
    // resized.
    return wrapped(Localization::get(m_isPCSound ? cannotPlayKey : phoneOnlyKey), width());
}

QSize PanelPreviewerSound::minimumSizeHint() const
{
    const int lineHeight = QFontMetrics(previewFont()).height();
    // With lines of 15 the height is at least 9 * 15 = 135, even if the controls need less.
    return layout()->totalMinimumSize().expandedTo({0, (reasonHeightInLines + 1) * lineHeight});
}

void PanelPreviewerSound::paintErrorMsg(QPainter& painter) const
{
    // Playable yet without a preview means that there is no file, so the base class draws its
    // centred lines.
    if (m_isPlayableSound)
        return PanelPreviewer::paintErrorMsg(painter);
    const int lineHeight = painter.fontMetrics().height();
    // In a panel 135 high with lines of 15, the block starts at (135 - 120) / 2 = 7. Adding one
    // line puts the first baseline at 22, so the text hangs below that edge.
    drawLines(painter, (height() - reasonHeightInLines * lineHeight) / 2 + lineHeight, placeholderLines());
}

} // namespace vendrel::ui
