#pragma once

#include "theme/messages/ThemeMessage.h"

#include <QListView>

namespace vendrel::ui {

/// Theme messages in the order in which they were added, one row per message key.
///
/// The right button never changes the selection, so that the row menu acts on the selected row.
class JThemeMessageList : public QListView {
    Q_OBJECT

public:
    explicit JThemeMessageList(QWidget* parent = nullptr);

    /// A message of a key that is listed takes that row.
    void add(const theme::ThemeMessagePtr& message);
    void remove(const theme::ThemeMessage& message);
    void clear();

    [[nodiscard]] const theme::ThemeMessagePtr& messageAt(int row) const;

    /// Null when no row is selected.
    [[nodiscard]] theme::ThemeMessagePtr getSelected() const;

    /// Scrolls to the message; no message selects the first row.
    void setSelected(const theme::ThemeMessagePtr& message);

signals:
    /// The row menu is wanted at this point of the viewport: a right click, or the keyboard's menu key.
    void menuRequested(QPoint point);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Only one of the first button is a double click; another one counts as a press.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class Model;

    Model* m_model;
};

} // namespace vendrel::ui
