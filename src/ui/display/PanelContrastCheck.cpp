/*
 * Fills a scrolling row with one tile per preview drawing of the linked theme and runs contrast
 * checks in workers. The tiles follow conflicts through their own listeners, so a check brings no
 * result back here, only the news that it has ended. Checks are numbered, and the end of an
 * outdated one leaves the progress bar alone. Unlinking asks the checks to stop and deletes the
 * tiles, which has to happen while the theme still exists.
 */
#include "ui/display/PanelContrastCheck.h"

#include "base/Debug.h"
#include "theme/contrast/ContrastCheck.h"
#include "ui/display/PanelPreviewSVG.h"
#include "ui/widgets/WidgetTools.h"

#include <QProgressBar>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>

namespace vendrel::ui {

namespace {

constexpr int MAX_SIZE_PANEL = 150;

} // namespace

// The scroll area takes the widget that m_tileRow lays out, so m_tileRow must stay declared before
// m_scrollArea.
PanelContrastCheck::PanelContrastCheck(QWidget* parent)
    : JFramedPanel(parent),
      m_tileRow(tightLayout<QHBoxLayout>(new QWidget)),
      m_scrollArea(scrolling(m_tileRow->parentWidget())),
      m_progressBar(new QProgressBar)
{
    m_tileRow->setSpacing(2);
    m_tileRow->setAlignment(Qt::AlignTop);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_progressBar->setFixedHeight(14);
    m_progressBar->setTextVisible(false);
    body().addWidget(m_scrollArea, 1);
    body().addWidget(m_progressBar);
    PanelContrastCheck::currentLocaleChanged();
}

PanelContrastCheck::~PanelContrastCheck()
{
    // All are asked to stop before the first is waited for, since they queue behind one another.
    cancelChecks();
}

void PanelContrastCheck::currentLocaleChanged()
{
    setFrameTitle(base::Localization::get("PanelContrastCheck.frame_title"));
}

QSize PanelContrastCheck::sizeHint() const
{
    int tileHeight = 0;
    for (const PanelPreviewSVG* tile : m_tiles)
        tileHeight = std::max(tileHeight, tile->sizeHint().height());
    // The horizontal bar is always on, so its height always counts. With a tallest tile of 170, a
    // scroll bar of 16 and the progress bar of 14, the hint is 300 by 200 before margins.
    const int barsHeight = m_scrollArea->horizontalScrollBar()->sizeHint().height() + m_progressBar->height();
    return QSize(300, tileHeight + barsHeight).grownBy(contentsMargins());
}

void PanelContrastCheck::linkView(theme::Theme& theme)
{
    unlinkView();
    m_theme = &theme;
    for (auto& drawing : theme.getPreviewSvg()) {
        if (!drawing)
            continue;
        auto* tile = m_tiles.emplace_back(new PanelPreviewSVG(theme, std::move(drawing), MAX_SIZE_PANEL));
        m_tileRow->addWidget(tile);
        // Scrolls sideways only, as the vertical value is passed back unchanged. For a tile at x
        // 300 and 150 wide, the centre 374 with a margin of 75 brings the whole tile into view.
        connect(tile, &PanelPreviewSVG::frameSelected, this, [this, tile] {
            m_scrollArea->ensureVisible(tile->geometry().center().x(),
                                        m_scrollArea->verticalScrollBar()->value(), tile->width() / 2, 0);
        });
    }
    updatePreviews();
    base::printLine("PanelContrastCheck - Linked");
}

void PanelContrastCheck::unlinkView()
{
    cancelChecks();
    showBusy(false);
    qDeleteAll(std::exchange(m_tiles, {}));
    m_theme = nullptr;
}

void PanelContrastCheck::updatePreviews()
{
    for (PanelPreviewSVG* tile : m_tiles) {
        tile->setEnabledInnerSelection(true);
        tile->setFrameSelected(false);
        tile->reset();
    }
}

void PanelContrastCheck::runContrastCheck()
{
    if (!m_theme)
        return;
    cancelChecks();
    showBusy(true);

    const auto job = [this, check = m_theme->getContrastCheck(),
                      number = ++m_latestCheck](const std::stop_token& stop) {
        // The guard posts the end of a cancelled check as well as that of a finished one.
        const auto reportEnd = qScopeGuard([&] { base::post(this, [this, number] { checkEnded(number); }); });
        try {
            check->check(stop);
        } catch (const base::CancellationException&) {
            base::printLine("Reset Update ContrastCheck");
        }
    };
    m_workers.push_back(std::make_unique<base::Worker>("Update ContrastCheck", job));
}

void PanelContrastCheck::checkEnded(int number)
{
    // If check 2 starts while check 1 is still ending, the end of 1 finds m_latestCheck at 2 and
    // the bar stays busy.
    if (number == m_latestCheck)
        showBusy(false);
}

void PanelContrastCheck::cancelChecks()
{
    std::ranges::for_each(m_workers, &base::Worker::requestStop);
    // Workers still running stay in the list, since destroying one would wait for it here. A later
    // call drops them.
    std::erase_if(m_workers, [](const auto& worker) { return !worker->isRunning(); });
}

void PanelContrastCheck::showBusy(bool busy)
{
    // A range from 0 to 0 puts QProgressBar into its busy animation.
    m_progressBar->setRange(0, busy ? 0 : 100);
    m_progressBar->setValue(0);
}

} // namespace vendrel::ui
