/*
 * Declares the dialog that presents the program's name, version and credits.
 */
#pragma once

#include <QDialog>

namespace vendrel::ui {

class MainFrame_AboutBox : public QDialog {
public:
    explicit MainFrame_AboutBox(QWidget* owner = nullptr);
};

} // namespace vendrel::ui
