/*
 * Checks that the search dialog finds pictures and applies the picked one to the selected element
 * while a theme is open. The dialog stays up when the theme is closed, so the test can use it
 * before, during and after that.
 */
#include "WindowTest.h"

#include "ui/dialogs/SearchFiles.h"
#include "ui/dialogs/SearchResultTable.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

namespace vendrel::ui {
namespace {

using namespace test;
using base::Localization;

class SearchFilesTest : public WindowTest {
protected:
    SearchFiles& dialog() const { return find<SearchFiles>(); }
    SearchResultTable& table() const { return find<SearchResultTable>({}, &dialog()); }
    QCheckBox& images() const { return find<QCheckBox>("images", &dialog()); }

    void search(const QString& folder)
    {
        find<QLineEdit>("dirField", &dialog()).setText(folder);
        click(find<QPushButton>("JButtonSearch", &dialog()));
        // The button is disabled while a search runs, so its return marks the end.
        ASSERT_TRUE(eventually([&] { return find<QPushButton>("JButtonSearch", &dialog()).isEnabled(); }));
    }

    void pickRow(int row)
    {
        click(*table().viewport(), table().visualRect(table().model()->index(row, 0)).center());
    }

    void apply() { click(find<QPushButton>("jButtonApply", &dialog())); }
};

TEST_F(SearchFilesTest, AppliesAFoundPictureOnlyWhileItsThemeIsOpen)
{
    constexpr char key[] = "image.wallpaper";
    const QString green = m_folder.writePicture("pictures/green.png", {132, 176}, Qt::green);
    // A file that is no picture must not be counted: the search below finds one file, not two.
    m_folder.write("pictures/notes.txt", "");
    newTheme("tavik");
    select("PanelResourceImage", key);
    command("jButtonSearchFile");
    click(images());
    search(m_folder.path("pictures"));
    ASSERT_EQ(table().getFileCount(), 1);

    // With one file found, row 1 holds none, so applying it must leave the element alone.
    pickRow(1);
    apply();
    EXPECT_NE(valueOf(key), green);
    EXPECT_EQ(labelText("Preview"), Localization::get("SearchFile.Preview"));

    pickRow(0);
    EXPECT_EQ(labelText("Preview"), Localization::get("SearchFile.Resolution") + " 132x176");
    EXPECT_EQ(table().fileListToTransfer()->urls(), QList{QUrl::fromLocalFile(green)});
    apply();
    EXPECT_EQ(valueOf(key), green);

    m_dialogs.expectBox("saveConfirmation.text", QMessageBox::No);
    command("jButtonClose");
    // Both must be false: closing the theme unticks the box as well as disabling it.
    EXPECT_FALSE(images().isEnabled() || images().isChecked());
    apply();
    EXPECT_EQ(labelText("Preview"), Localization::get("SearchFile.Preview"));

    newTheme("tavik");
    EXPECT_TRUE(images().isEnabled());
}

} // namespace
} // namespace vendrel::ui
