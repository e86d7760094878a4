#pragma once

#include "base/Debug.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace vendrel::ui {

/// A tab for choosing a whole colour skin. No phone group has such a slot, so it withdraws when linked.
class PanelResourceCSC : public QWidget {
public:
    explicit PanelResourceCSC(QTabWidget& tabs) : QWidget(&tabs), m_tabs(tabs)
    {
        auto* grid = new QGridLayout(this);
        grid->addWidget(new QLabel("Select File Color Skin"), 0, 0);
        grid->addWidget(new QLineEdit, 0, 1);
        grid->addWidget(new QPushButton("Select"), 0, 2);
        grid->addWidget(new QLabel("Remove Selection "), 1, 0);
        grid->addWidget(new QPushButton("Clear"), 1, 2);
    }

    void linkView()
    {
        base::printLine("Linking PanelResourceCSC");
        base::printLine("Ending PanelResourceCSC");
        initView();
    }

    void initView() { m_tabs.removeTab(m_tabs.indexOf(this)); }

private:
    QTabWidget& m_tabs;
};

} // namespace vendrel::ui
