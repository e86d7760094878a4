#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include <optional>

namespace vendrel::ui {

/// Rows of text, each with its own font and icon. A text that is a message key shows its message.
class ListModelString : public QAbstractListModel {
public:
    struct Row {
        QString text;
        std::optional<QFont> font;
        QIcon icon;
    };

    using QAbstractListModel::QAbstractListModel;

    void addString(const QString& text, const std::optional<QFont>& font, const QIcon& icon = {});

    /// In the small font of lists.
    void addString(const QString& text, bool bold = false, const QIcon& icon = {});

    [[nodiscard]] int getSize() const { return static_cast<int>(m_values.size()); }

    /// Null for an index outside the list.
    [[nodiscard]] const Row* getElementAt(int row) const;
    [[nodiscard]] QString getStringElementAt(int row) const { return m_values.at(row).text; }

    /// -1 when no row has that text.
    [[nodiscard]] int indexOf(const QString& text) const;

    // A row that is not there is ignored.
    void remove(int row);
    void remove(const QString& text) { remove(indexOf(text)); }
    void removeAllElements();

    /// Changes only what is given.
    void setItem(int row, const std::optional<QFont>& font, const QIcon& icon);

    [[nodiscard]] int rowCount(const QModelIndex& parent) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<Row> m_values;
};

/// Draws a row the same whether it is selected or not, and can abbreviate it to the list's width.
class ListCellRendererString : public QStyledItemDelegate {
public:
    explicit ListCellRendererString(QListView* list) : QStyledItemDelegate(list), m_list(list) {}

    [[nodiscard]] bool isChangeText() const { return m_changeText; }
    void setChangeText(bool changeText) { m_changeText = changeText; }

    /// Shortens the words, from the last to the first and over again, until the text fits or none can be.
    [[nodiscard]] static QString getChangeText(const QString& text, int width, const QFontMetrics& metrics);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QListView* m_list;
    bool m_changeText = false;
};

/// A list of text rows. The rows themselves are reached through listModel().
class JListString : public QListView {
public:
    explicit JListString(QWidget* parent = nullptr);

    [[nodiscard]] ListModelString& listModel() const { return *m_listModel; }
    [[nodiscard]] int getSizeItens() const { return m_listModel->getSize(); }

    [[nodiscard]] std::optional<QString> getSelectedValue() const;

    /// No text, or one that no row has, clears the selection.
    void setSelectedValue(const std::optional<QString>& text, bool scroll);

    [[nodiscard]] bool isChangeText() const { return m_listCellRenderer->isChangeText(); }
    void setChangeText(bool changeText);
    void setEnableUpdate(bool enable) { setUpdatesEnabled(enable); }

private:
    ListModelString* m_listModel;
    ListCellRendererString* m_listCellRenderer;
};

} // namespace vendrel::ui
