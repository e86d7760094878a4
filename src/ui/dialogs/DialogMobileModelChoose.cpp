/*
 * Lets the user pick one phone group from a list of radio buttons, with the description and
 * pictures of the checked group beside it. choose() loads the catalogue if there is no list yet,
 * runs the dialog modally and returns the picked group. loadSupportedMobiles() fills the buttons
 * and m_groups in step, so that the id of the checked button leads getMobileGroup() to its group.
 * A click then brings updateScreen(), which shows that group.
 */
#include "ui/dialogs/DialogMobileModelChoose.h"

#include "base/Installation.h"
#include "theme/catalogue/MobileGroup.h"
#include "theme/catalogue/MobileGroupManager.h"
#include "ui/widgets/JFramedPanel.h"
#include "ui/widgets/Panels.h"
#include "ui/widgets/WidgetTools.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

namespace vendrel::ui {

using base::Localization;
using theme::MobileGroup;

namespace {

// Returns a new panel without a parent, so the caller must give it an owner: the scroll area when
// it is shown, a unique_ptr when it is just measured.
QWidget* picturesOf(const MobileGroup& group)
{
    auto* panel = new JLighterPanel;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins({});
    for (const theme::MobileModel& model : group.getModels()) {
        QLabel* picture = plainLabel(model.getName());
        picture->setAlignment(Qt::AlignCenter);
        picture->setToolTip(plainToolTip(Localization::get(model.getName())));
        // A model without an image URL keeps its name as the label's text, because setPixmap() is
        // what replaces it.
        if (const auto url = base::getReferenceAsURL(model.getMobileImageFile()))
            picture->setPixmap(url->toLocalFile());
        row->addWidget(picture);
    }
    return panel;
}

/// Widens a scroll area until `content` shows without scrolling sideways.
void makeRoomFor(const QWidget& content, QScrollArea& area)
{
    // The minimum can grow but not shrink. From 0, contents 200, 340 and 260 wide leave it at 340.
    area.setMinimumWidth(std::max(area.minimumWidth(), content.sizeHint().width()));
}

} // namespace

DialogMobileModelChoose::DialogMobileModelChoose(QWidget* owner)
    : QDialog(owner),
      m_groupFrame(new JFramedPanel),
      m_modelsFrame(new JFramedPanel),
      m_groupList(scrolling(new QWidget)),
      m_description(plainLabel()),
      m_modelPictures(scrolling(new QWidget)),
      m_ok(new QPushButton),
      m_cancel(new QPushButton),
      m_buttons(new QButtonGroup(this))
{
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignTop);
    m_description->setContentsMargins(8, 8, 8, 8);
    // Ignored keeps the text's own size out of the layout, so a long description does not enlarge
    // the dialog. The stretches 2 and 3 divide the height instead.
    m_description->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_groupFrame->body().addWidget(m_groupList);
    m_modelsFrame->body().addWidget(m_description, 2);
    m_modelsFrame->body().addWidget(m_modelPictures, 3);
    m_ok->setDefault(true);
    // The pictures are made for a light ground, whatever the desktop's colours.
    m_modelPictures->viewport()->setPalette(QPalette(Qt::lightGray, Qt::white));
    m_modelPictures->viewport()->setAutoFillBackground(true);

    auto* frames = new QHBoxLayout;
    frames->addWidget(m_groupFrame);
    frames->addWidget(m_modelsFrame, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames, 1);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // idClicked comes from the user's clicks and not from setChecked(), which is why
    // loadSupportedMobiles() calls updateScreen() itself.
    connect(m_buttons, &QButtonGroup::idClicked, this, &DialogMobileModelChoose::updateScreen);
    DialogMobileModelChoose::currentLocaleChanged();
}

void DialogMobileModelChoose::currentLocaleChanged()
{
    setWindowTitle(Localization::get("dialogMobileModelChoose.title"));
    m_groupFrame->setFrameTitle(Localization::get("DialogMobileModelChoose.group_frame_title"));
    m_modelsFrame->setFrameTitle(Localization::get("DialogMobileModelChoose.models_frame_title"));
    m_ok->setText(Localization::get("DialogMobileModelChoose.button_ok"));
    m_cancel->setText(Localization::get("DialogMobileModelChoose.button_cancel"));
    equalizeSizes({m_ok, m_cancel});
    // Before the first load there is no list to translate, and the catalogue stays unread. Later
    // the list is rebuilt, which checks the first group again.
    if (!m_groups.empty())
        loadSupportedMobiles();
}

MobileGroup* DialogMobileModelChoose::choose()
{
    if (m_groups.empty())
        loadSupportedMobiles();
    // A minimum of 500 by 300 gives 500 by 380. The size must be set before the dialog is centred,
    // and centring needs a parent, as parentWidget() is dereferenced.
    resize(minimumSizeHint().expandedTo({415, 380}));
    CenterWindow::Center(*parentWidget(), *this);
    if (QAbstractButton* picked = m_buttons->checkedButton())
        picked->setFocus();
    return exec() == Accepted ? getMobileGroup() : nullptr;
}

void DialogMobileModelChoose::loadSupportedMobiles()
{
    m_groups.clear();
    // Deleting the old panel deletes its radio buttons, and a dying button leaves its button
    // group. The ids can therefore start again at 0.
    delete m_groupList->takeWidget();
    auto* panel = new JLighterPanel;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(3, 3, 12, 0);
    column->setSpacing(2);

    const auto& catalogue = theme::MobileGroupManager::getInstance();
    for (const QString& family : catalogue.getSortedFamilyList()) {
        QLabel* heading = plainLabel(Localization::get(family));
        // A family's heading stands one size above its groups.
        QFont headingFont = boldOf(font());
        // An 11 point font gives a heading of 12 points, a 9 point font one of about 9.8.
        headingFont.setPointSizeF(headingFont.pointSizeF() * 12 / 11);
        heading->setFont(headingFont);
        column->addWidget(heading);
        for (MobileGroup* group : catalogue.getGroupsByFamily(family)) {
            auto* button = new QRadioButton(withoutMnemonic(Localization::get(group->getName())));
            // The id is taken before the group is appended, so the first button gets 0 and matches
            // m_groups[0]. The same test for an empty list checks that first button alone, across
            // all families.
            m_buttons->addButton(button, static_cast<int>(m_groups.size()));
            button->setChecked(m_groups.empty());
            column->addWidget(button);
            m_groups.push_back(group);
            // These pictures are built just to be measured and are dropped at once. The widest
            // group thus sets the width beforehand, and the area need not widen when another group
            // is picked.
            makeRoomFor(*std::unique_ptr<QWidget>(picturesOf(*group)), *m_modelPictures);
        }
        column->addSpacing(10);
    }
    column->addStretch();

    makeRoomFor(*panel, *m_groupList);
    m_groupList->setWidget(panel);
    updateScreen();
}

MobileGroup* DialogMobileModelChoose::getMobileGroup() const
{
    // With no button checked the id would be -1, so the empty list is ruled out first. A filled
    // list has its first button checked from the start.
    return m_groups.empty() ? nullptr : m_groups[m_buttons->checkedId()];
}

void DialogMobileModelChoose::updateScreen()
{
    const MobileGroup* group = getMobileGroup();
    // An empty catalogue leaves OK disabled, and the dialog can then just be cancelled.
    m_ok->setEnabled(group != nullptr);
    if (!group)
        return;
    m_description->setText(Localization::get(group->getDescription()));
    // The scroll area takes over the new panel and deletes the one it showed before.
    m_modelPictures->setWidget(picturesOf(*group));
}

} // namespace vendrel::ui
