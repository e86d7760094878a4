#pragma once

#include <QTabWidget>

namespace vendrel::ui {

/// A tabbed pane without a frame, whose tabs are filled with a gradient.
class JFlatTabbedPane : public QTabWidget {
public:
    explicit JFlatTabbedPane(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace vendrel::ui
