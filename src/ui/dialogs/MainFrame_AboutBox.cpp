/*
 * Builds the about box once in its constructor: a picture beside the product's name, version,
 * purpose and credits, with an OK button below that closes it.
 */
#include "ui/dialogs/MainFrame_AboutBox.h"

#include "base/Localization.h"
#include "base/Resource.h"
#include "ui/widgets/WidgetTools.h"

#include <QLabel>
#include <QPushButton>

namespace vendrel::ui {

using base::Localization;

MainFrame_AboutBox::MainFrame_AboutBox(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(Localization::get("About"));
    auto* picture = new QLabel;
    picture->setPixmap(base::Resource::imageIconAbout.path());
    QLabel* product = plainLabel("Vendrel");
    QFont headline = boldOf(font());
    // A 10 point font gives a headline of 16 points.
    headline.setPointSizeF(headline.pointSizeF() * 1.6);
    product->setFont(headline);
    auto* ok = new QPushButton("OK");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 20, 12);
    grid->setHorizontalSpacing(24);
    // The picture spans rows 0 to 3, one for each text beside it. Row 4 stays empty as a gap, and
    // OK spans both columns in row 5.
    grid->addWidget(picture, 0, 0, 4, 1);
    grid->addWidget(product, 0, 1);
    grid->addWidget(plainLabel("Version: " + Localization::getAppVersion()), 1, 1);
    grid->addWidget(plainLabel(Localization::get("AboutBox.purpose")), 2, 1);
    grid->addWidget(plainLabel(Localization::get("AboutBox.credits")), 3, 1);
    grid->setRowMinimumHeight(4, 6);
    grid->addWidget(ok, 5, 0, 1, 2, Qt::AlignHCenter);
    // The size hint is complete once everything is in the grid, so the size is fixed last.
    setFixedSize(sizeHint());
}

} // namespace vendrel::ui
