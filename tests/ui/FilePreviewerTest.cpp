/*
 * Checks what the preview beside a file chooser shows as the selection changes. One previewer is
 * sent a series of paths, and after each its name, tool tip, size and picture are gathered into
 * one value and compared with either the picture's caption or the empty one.
 */
#include "ui/previewers/FilePreviewer.h"
#include "support/Support.h"

#include "base/Localization.h"
#include "ui/previewers/PanelPreviwerImage.h"
#include "ui/widgets/ElidedLabel.h"

namespace vendrel::ui {
namespace {

/// What the accessory shows under its picture.
struct Caption {
    QString name;
    QString toolTip;
    QString size;
    bool hasPicture;

    bool operator==(const Caption&) const = default;
    // Lets GoogleTest print a readable caption when a comparison fails.
    friend void PrintTo(const Caption& c, std::ostream* out)
    {
        *out << '[' << c.name << "] [" << c.toolTip << "] [" << c.size << "] "
             << (c.hasPicture ? "picture" : "no image");
    }
};

// Finds the parts by type: the label that elides its text is the name, and another label is taken
// as the size. The tool tip is read from the name's parent. The previewer has to contain one of
// each part, since the pointers are used without a check.
Caption captionOf(const FilePreviewer& previewer)
{
    QLabel* name = nullptr;
    QLabel* size = nullptr;
    const PanelPreviwerImage* picture = nullptr;
    for (QWidget* child : previewer.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(child))
            (dynamic_cast<ElidedLabel*>(label) ? name : size) = label;
        else if (auto* panel = dynamic_cast<PanelPreviwerImage*>(child))
            picture = panel;
    }
    return {name->text(), name->parentWidget()->toolTip(), size->text(), !picture->getImage().isNull()};
}

TEST(FilePreviewerTest, ShowsTheChosenPicturesNameAndSizeOrNoImage)
{
    const test::Folder folder;
    const QString picture = folder.writePicture("picture.png", {240, 320}, Qt::green);
    const QString damaged = folder.write("damaged.bmp", "BM\x10");
    const Caption none{base::Localization::get("Filename"), {}, "000x000", false};
    const Caption shown{"picture.png:", "<p style='white-space:pre'>picture.png</p>", "240x320", true};

    FilePreviewer previewer;
    previewer.show();
    EXPECT_EQ(captionOf(previewer), none);
    // The rows share the previewer, so the folder and the empty path both have to clear a picture
    // that the row before has shown.
    const struct {
        const char* selection;
        QString path;
        Caption caption;
    } cases[] = {
        {"a picture", picture, shown},        {"a folder", folder.path(), none},
        {"a picture again", picture, shown},  {"nothing", {}, none},
        {"a damaged picture", damaged, none}, {"a missing file", folder.path("gone.png"), none},
    };
    for (const auto& c : cases) {
        previewer.selectedFileChanged(c.path);
        EXPECT_EQ(captionOf(previewer), c.caption) << c.selection;
    }

    previewer.hide();
    // The last row left the caption empty, so a hidden previewer that still loaded this valid
    // picture would be noticed.
    previewer.selectedFileChanged(picture);
    EXPECT_EQ(captionOf(previewer), none) << "a hidden chooser's selection changes nothing";
    previewer.reset();
}

} // namespace
} // namespace vendrel::ui
