/*
 * Builds the main window and keeps its views, title and command bars in step with the theme that
 * is open. A triggered command arrives at run, which passes it to the document commands, the tool
 * commands, the contrast panel or Doc. A loading worker calls linkView, which has the GUI thread
 * attach the views, and openMobileModel then brings them on the screen; themeClosed undoes both.
 * The linked theme and the splitter's hidden state decide which commands are offered.
 */
#include "ui/window/FrameVendrel.h"

#include "base/Debug.h"
#include "base/Resource.h"
#include "base/Worker.h"
#include "theme/Doc.h"
#include "theme/package/ThemeFile.h"
#include "ui/display/PanelContrastCheck.h"
#include "ui/widgets/WidgetTools.h"
#include "ui/window/BrandBar.h"
#include "ui/window/DocumentCommands.h"
#include "ui/window/PanelStatusBar.h"
#include "ui/window/PanelVendrel.h"
#include "ui/window/ToolCommands.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QSplitter>

namespace vendrel::ui {

using theme::Doc;
using theme::Theme;

namespace {

// The height wanted for the editing panel whenever a theme is shown; placeDivider may still change
// it.
constexpr int initialDividerPosition = 337;
constexpr int leastContrastPanelHeight = 25;
/// Kept of the window's height for the bars above and below the views.
constexpr int reservedForBars = 140;

FrameVendrel* frameVendrel = nullptr;

} // namespace

FrameVendrel::FrameVendrel()
    : m_brandBar(new BrandBar),
      m_commandBars(new CommandBars),
      m_splitter(new QSplitter(Qt::Vertical)),
      m_editingPanel(new PanelVendrel),
      m_contrastPanel(new PanelContrastCheck),
      m_statusBar(new PanelStatusBar),
      m_tools(std::make_unique<ToolCommands>(*this)),
      m_documents(std::make_unique<DocumentCommands>(*this))
{
    // Widgets built in the initialiser list above still get null from getFrameVendrel; code called
    // from here on finds the window.
    frameVendrel = this;
    setWindowIcon(base::Resource::imageIconSmallVendrel.icon());
    setMinimumSize(800, 600);
    setAcceptDrops(true);
    layOut();
    showFileInTitle();
    setViewMode(false);

    // Qt does not support exceptions that leave a slot, so every command runs inside
    // printingFailures.
    connect(m_commandBars, &CommandBars::triggered, this,
            [this](Command command) { base::printingFailures([&] { run(command); }); });
    // The position is stored as the user left it and limited only afterwards, so a later resize
    // starts again from the wish, not from an earlier limit.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this](int position) {
        m_wantedDivider = position;
        placeDivider();
    });
    theme::UndoManager::getInstance().addUndoListener(this);
}

FrameVendrel::~FrameVendrel()
{
    // The worker must be gone before the theme is closed, since it may still be linking that
    // theme. Closing comes while the views and this listener still exist, so that themeClosed can
    // unlink them.
    m_documents->stopLoading();
    base::printingFailures([] { Doc::close(true); });
    theme::UndoManager::getInstance().removeUndoListener(this);
    frameVendrel = nullptr;
}

FrameVendrel* FrameVendrel::getFrameVendrel()
{
    return frameVendrel;
}

void FrameVendrel::layOut()
{
    // The divider's own limits decide how small the two panels can get.
    for (QWidget* panel : std::initializer_list<QWidget*>{m_editingPanel, m_contrastPanel}) {
        panel->setMinimumHeight(leastContrastPanelHeight);
        m_splitter->addWidget(panel);
    }
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setOpaqueResize(false);

    auto* layout = tightLayout<QVBoxLayout>(this);
    // The layout sets no limits of its own on the window, which leaves the minimum size from the
    // constructor in force.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_brandBar);
    layout->addWidget(m_commandBars);
    layout->addWidget(m_splitter, 1);
    // Takes up the free height while the splitter is hidden, so the status bar stays at the
    // bottom. A visible splitter has the stretch factor and wins the space.
    layout->addStretch();
    layout->addWidget(m_statusBar);
}

void FrameVendrel::run(Command command)
{
    using enum Command;
    // clang-format off
    switch (command) {
    case New:               m_documents->createNewTheme(); break;
    case Open:              m_documents->openTheme(); break;
    case Close:             m_documents->closeTheme(false); break;
    case Save:              m_documents->saveTheme(); break;
    case SaveAs:            m_documents->saveasTheme(); break;
    case Revert:            m_documents->revertTheme(); break;
    case Exit:              m_documents->closeVendrel(); break;
    // Doc has one call for both directions; updateCommands offers just the one that Doc::isRedo
    // selects.
    case Undo: case Redo:   Doc::doUndo(); break;
    case ImportColorScheme: m_tools->importColorScheme(); break;
    case ExportColorScheme: m_tools->exportColorScheme(); break;
    case ExportQualcomm:    m_tools->exportQualcomm(); break;
    case Search:            m_tools->searchFiles(); break;
    case Preferences:       m_tools->editPreferences(); break;
    case UserManual:        m_tools->openUserManual(); break;
    case About:             m_tools->showAbout(); break;
    case CheckContrast:     m_contrastPanel->runContrastCheck(); break;
    }
    // clang-format on
}

void FrameVendrel::linkView(Theme& theme, const std::stop_token& stop)
{
    const base::Stopwatch stopwatch;
    base::Debug::println("| Start Linking FrameVendrel ");
    // Capturing the theme by reference is sound because the worker waits for the call. The stop
    // token goes to both waits as well as to the check, as the GUI thread may meanwhile be in
    // stopLoading, waiting for this worker.
    base::postAndWait(
        this, [this, &theme] { linkEditingViews(theme); }, stop);
    // Runs on the calling worker, after the status bar has begun to listen for messages and before
    // the contrast panel is linked.
    theme.checkContrast(stop);
    base::postAndWait(
        this, [this, &theme] { m_contrastPanel->linkView(theme); }, stop);
    base::Debug::println("| Finish Linking FrameVendrel " + stopwatch.seconds());
}

void FrameVendrel::linkEditingViews(Theme& theme)
{
    m_theme = &theme;
    theme.addThemeEventListener(this);
    theme.getErrorManager().addThemeErrorListener(this);
    m_statusBar->linkView(theme);
    m_editingPanel->linkView(theme);
    m_brandBar->linkView(theme);
}

void FrameVendrel::unlinkView()
{
    // Needs a linked theme, because the pointer is followed before it is cleared. Each listener
    // added in linkEditingViews is removed here.
    m_theme->removeThemeEventListener(this);
    m_theme->getErrorManager().removeThemeErrorListener(this);
    m_theme = nullptr;
    m_contrastPanel->unlinkView();
    m_statusBar->unlinkView();
    m_editingPanel->unlinkView();
    m_brandBar->unlinkView();
    SelectionController::getInstance().releaseTheme();
}

void FrameVendrel::openMobileModel()
{
    showFileInTitle();
    setViewMode(true);
    // Showing the splitter only schedules a new layout. Doing it now gives placeDivider the real
    // height.
    layout()->activate();
    m_wantedDivider = initialDividerPosition;
    placeDivider();
    m_editingPanel->announcePreview();

    // The title field could not take the keyboard focus while it was hidden and disabled.
    SelectionController& selection = SelectionController::getInstance();
    selection.setSelectedResource(selection.getSelectedThemeElement());
}

void FrameVendrel::themeClosed(Theme& /*theme*/)
{
    // The title is set last because it falls back to the bare name only once unlinkView has
    // cleared the theme.
    m_editingPanel->stop();
    setViewMode(false);
    unlinkView();
    showFileInTitle();
}

void FrameVendrel::setViewMode(bool shown)
{
    // Comes first, as updateCommands reads the splitter's state.
    m_splitter->setVisible(shown);
    updateCommands();
}

void FrameVendrel::showFileInTitle()
{
    const theme::ThemeFile* package = m_theme ? m_theme->getThemeFile() : nullptr;
    // Qt takes a single "[*]" for the place of its modified mark.
    setWindowTitle(package ? "Vendrel " + package->hostFile().replace("[*]", "[*][*]") : "Vendrel");
}

void FrameVendrel::undoEvent(theme::UndoManager& /*manager*/)
{
    // Runs at once on the GUI thread and is queued when the event comes from another thread.
    QMetaObject::invokeMethod(this, &FrameVendrel::updateCommands);
}

void FrameVendrel::updateCommands()
{
    // isHidden tells whether the splitter itself was hidden; isVisible would also be false while
    // the window is not yet shown.
    m_commandBars->setState({
        .loading = m_documents->isLoading(),
        .themeOpen = !m_splitter->isHidden(),
        .canUndo = Doc::isUndoActive() && !Doc::isRedo(),
        .canRedo = Doc::isUndoActive() && Doc::isRedo(),
        .canExport = m_theme && m_theme->getMobileFamily() == "qualcomm"
            && m_theme->getErrorManager().getErrorCounter() <= 0,
    });
}

/// Never gives the contrast panel more than its tiles need, nor less than its title.
void FrameVendrel::placeDivider()
{
    // With a splitter of 655, a handle of 5, a window of 800 and a hint of 300, room is 650 and
    // lowest is 350. A wanted 337 becomes 350 and leaves the contrast panel 300; a wanted 640 is
    // cut to 625 and leaves it 25.
    const int room = m_splitter->height() - m_splitter->handleWidth();
    const int lowest =
        std::min(room, height() - reservedForBars) - std::min(m_contrastPanel->sizeHint().height(), 450);
    const int divider = std::min(std::max(m_wantedDivider, lowest), room - leastContrastPanelHeight);
    m_splitter->setSizes({divider, room - divider});
}

void FrameVendrel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_splitter->isHidden())
        placeDivider();
}

void FrameVendrel::closeEvent(QCloseEvent* event)
{
    // Refused in every case, so that Qt does not close the window by itself; closeVendrel decides.
    // During loading the request is dropped.
    event->ignore();
    if (!m_documents->isLoading())
        base::printingFailures([this] { m_documents->closeVendrel(); });
}

void FrameVendrel::dragEnterEvent(QDragEnterEvent* event)
{
    // Any file is welcome at this point; dropEvent checks its kind.
    if (firstFileOf(*event->mimeData()))
        acceptAsCopy(*event);
}

void FrameVendrel::dropEvent(QDropEvent* event)
{
    const auto file = firstFileOf(*event->mimeData());
    if (!file || !QFileInfo(*file).isFile() || (!file->endsWith(".jqt") && !file->endsWith(".jqw")))
        return event->ignore();
    acceptAsCopy(*event);
    // The save question must wait until the drag has ended.
    base::post(this, [this, path = *file] { m_documents->actionDropTheme(path); });
}

} // namespace vendrel::ui
