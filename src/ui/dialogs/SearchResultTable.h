#pragma once

#include <QTableWidget>

#include <optional>

namespace vendrel::ui {

/// The files that a search has found, by name and folder. A row can be dragged out as a file.
class SearchResultTable : public QTableWidget {
public:
    explicit SearchResultTable(QWidget* parent = nullptr);

    /// Back to a few empty rows, and disabled.
    void clearResults();
    void addFile(const QString& file);
    [[nodiscard]] int getFileCount() const { return m_lastRowInsertIndex; }

    /// Nothing on an empty row.
    [[nodiscard]] std::optional<QString> getSelectedFile() const;

    /// The selected file as a file list and as text; null when there is none.
    [[nodiscard]] std::unique_ptr<QMimeData> fileListToTransfer() const;

    /// Names the columns in the current language and gives them their first widths.
    void resetColumns();

    [[nodiscard]] QSize sizeHint() const override { return minimumSize(); }

protected:
    void startDrag(Qt::DropActions actions) override;

private:
    int m_lastRowInsertIndex = 0;
};

} // namespace vendrel::ui
