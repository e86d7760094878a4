/*
 * Lists the found files by name and folder in a grid that keeps at least ten rows.
 * m_lastRowInsertIndex is both the number of files and the border between filled rows and the
 * blank ones below them. Files come in through addFile, which only appends, so a new list has to
 * begin with clearResults. The way back goes through getSelectedFile, which joins the two cells of
 * a row into a path, and a drag carries that path.
 */
#include "ui/dialogs/SearchResultTable.h"

#include "base/Localization.h"
#include "ui/widgets/WidgetTools.h"

#include <QDir>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QUrl>

namespace vendrel::ui {

using base::Localization;

namespace {

enum Column { Name, Folder, ColumnCount };

constexpr int DEFAULT_NUMBER_OF_ROWS = 10;
constexpr int COL_FILE_NAME_SIZE = 105;
constexpr int COL_FILE_PATH_SIZE = 160;

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // The table elides long text in the middle, so the tool tip carries it in full.
    item->setToolTip(plainToolTip(text));
    return item;
}

} // namespace

SearchResultTable::SearchResultTable(QWidget* parent) : QTableWidget(0, ColumnCount, parent)
{
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setDragDropMode(DragOnly);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    setHorizontalScrollMode(ScrollPerPixel);
    setMinimumSize(285, 180);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    clearResults();
}

void SearchResultTable::resetColumns()
{
    setHorizontalHeaderLabels(
        {Localization::get("SearchFile.FileName"), Localization::get("SearchFile.Folder")});
    setColumnWidth(Name, COL_FILE_NAME_SIZE);
    setColumnWidth(Folder, COL_FILE_PATH_SIZE);
}

void SearchResultTable::clearResults()
{
    m_lastRowInsertIndex = 0;
    clearSelection();
    // Going through 0 rows deletes the old items; setting the count to 10 alone would leave the
    // old text in the first ten.
    setRowCount(0);
    setRowCount(DEFAULT_NUMBER_OF_ROWS);
    resetColumns();
    setEnabled(false);
}

void SearchResultTable::addFile(const QString& file)
{
    const int row = m_lastRowInsertIndex++;
    setEnabled(true);
    // The first file goes to row 0 and the count stays 10; the eleventh goes to row 10 and raises
    // it to 11.
    setRowCount(std::max(rowCount(), row + 1));
    setItem(row, Name, cell(QFileInfo(file).fileName()));
    setItem(row, Folder, cell(QFileInfo(file).path()));
}

std::optional<QString> SearchResultTable::getSelectedFile() const
{
    // With nothing selected, value(0) is an invalid index whose row is -1. After 3 files, row 7 is
    // blank and has no items to read, so it is turned away too.
    const int row = selectedIndexes().value(0).row();
    if (row < 0 || row >= m_lastRowInsertIndex)
        return std::nullopt;
    return QFileInfo(item(row, Folder)->text() + '/' + item(row, Name)->text()).absoluteFilePath();
}

std::unique_ptr<QMimeData> SearchResultTable::fileListToTransfer() const
{
    const auto file = getSelectedFile();
    if (!file)
        return nullptr;
    auto payload = std::make_unique<QMimeData>();
    payload->setUrls({QUrl::fromLocalFile(*file)});
    payload->setText(*file);
    return payload;
}

// The inherited one would take the row away after a move.
void SearchResultTable::startDrag(Qt::DropActions /*actions*/)
{
    if (auto payload = fileListToTransfer()) {
        auto* drag = new QDrag(this);
        // QDrag takes ownership of the data, hence the release.
        drag->setMimeData(payload.release());
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    }
}

} // namespace vendrel::ui
