/*
 * Builds a white bar with a logo, the name of the open theme's group and its icon. linkView and
 * unlinkView set or clear the group and then call currentLocaleChanged, which derives the name and
 * the tool tips from it; the group must therefore be set before that call.
 */
#include "ui/window/BrandBar.h"

#include "base/Installation.h"
#include "base/Resource.h"
#include "io/image/ImagePool.h"
#include "theme/Theme.h"
#include "ui/widgets/WidgetTools.h"

#include <QLabel>

namespace vendrel::ui {

using base::Localization;

BrandBar::BrandBar(QWidget* parent) : QWidget(parent), m_groupName(plainLabel()), m_groupIcon(plainLabel())
{
    // The colours are fixed, so the bar stays black on white under a dark palette too.
    QPalette colors;
    colors.setColor(QPalette::Window, Qt::white);
    colors.setColor(QPalette::WindowText, Qt::black);
    setPalette(colors);
    setAutoFillBackground(true);
    setFixedHeight(40);

    auto* logo = new QLabel;
    logo->setPixmap(base::Resource::imageIconKelvar.path());
    m_groupName->setObjectName("modelGroupName");
    m_groupName->setFont(boldOf(font()));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(15, 5, 6, 5);
    row->setSpacing(10);
    row->addWidget(logo, 1);
    row->addWidget(m_groupName);
    row->addWidget(m_groupIcon);
}

void BrandBar::linkView(theme::Theme& theme)
{
    constexpr int maxIconHeight = 30;
    // The group is borrowed, so unlinkView has to drop the pointer before the group goes away.
    m_group = &theme.getMobileGroup();
    currentLocaleChanged();

    // Without a URL the image stays null; its height is 0, so it is not scaled, and the label
    // loses its previous icon.
    QImage icon;
    if (const auto url = base::getReferenceAsURL(m_group->getModelsSmallIcon()))
        base::printingFailures([&] { icon = io::ImagePool::borrowImage(*url); });
    // Icons are only ever shrunk: one 60 pixels high is halved, one of 20 stays as it is.
    if (icon.height() > maxIconHeight)
        icon = icon.scaledToHeight(maxIconHeight, Qt::SmoothTransformation);
    m_groupIcon->setPixmap(QPixmap::fromImage(icon));
}

void BrandBar::unlinkView()
{
    m_group = nullptr;
    m_groupIcon->clear();
    currentLocaleChanged();
}

void BrandBar::currentLocaleChanged()
{
    QString models;
    for (const QString& model : m_group ? m_group->getModelNames() : QStringList())
        models += Localization::get(model) + ' ';
    m_groupName->setText(m_group ? Localization::get(m_group->getName()) : QString());
    m_groupName->setToolTip(plainToolTip(models));
    m_groupIcon->setToolTip(plainToolTip(models));
}

} // namespace vendrel::ui
