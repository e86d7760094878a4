#pragma once

#include "theme/messages/ThemeMessage.h"

#include <QListView>

namespace vendrel::ui {

/// Theme messages in the order in which they were added, one row per message key.
class JThemeMessageList : public QListView {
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

protected:
    /// Only one of the first button is a double click; another one counts as a press.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class Model;

    Model* m_model;
};

} // namespace vendrel::ui
