#pragma once

#include <QIcon>
#include <QMovie>
#include <QUrl>

#include <memory>

namespace vendrel::base {

/// One of the program's own pictures. It is read when it is first drawn.
struct IconFile {
    const char* fileName;

    [[nodiscard]] QString path() const;
    [[nodiscard]] QUrl url() const { return QUrl::fromLocalFile(path()); }

    /// Shared by all who ask. For the GUI thread only.
    [[nodiscard]] QIcon icon() const;

    bool operator==(const IconFile& other) const { return qstrcmp(fileName, other.fileName) == 0; }
};

/// The icon table.
namespace Resource {

inline constexpr IconFile imageIconVendrel{"icon.png"};
inline constexpr IconFile imageIconSmallVendrel{"icon_small.png"};
inline constexpr IconFile imageIconNew{"new.png"};
inline constexpr IconFile imageIconTopicsHelp{"TopicsHelp.png"};
inline constexpr IconFile imageIconOpen{"openFile.png"};
inline constexpr IconFile imageIconClose{"closeFile.png"};
inline constexpr IconFile imageIconSave{"save.png"};
inline constexpr IconFile imageIconSaveAs{"saveas.png"};
inline constexpr IconFile imageIconRedo{"redo.png"};
inline constexpr IconFile imageIconUndo{"undo.png"};
inline constexpr IconFile imageIconRevert{"revert.png"};
inline constexpr IconFile imageIconKelvar{"kelvar.png"};
inline constexpr IconFile imageIconHelpWhatIsThis{"helpWhatIsThis.png"};
inline constexpr IconFile imageIconAbout{"about.png"};
inline constexpr IconFile imageIconLogo{"splash.jpg"};
inline constexpr IconFile imageIconBad{"ball_red.png"};
inline constexpr IconFile imageIconWarning{"ball_yellow.png"};
inline constexpr IconFile imageIconOK{"okIcon16.png"};
inline constexpr IconFile imageIconError{"error.png"};
inline constexpr IconFile imageIconWarning2{"warning.png"};
inline constexpr IconFile imageIconColorContrast{"colorcontrast.png"};
inline constexpr IconFile imageIconSearchFile{"search.png"};
inline constexpr IconFile imageIconInfo{"info.png"};
inline constexpr IconFile imageIconPlay{"play.png"};
inline constexpr IconFile imageIconStop{"stop.png"};
inline constexpr IconFile imageIconSelect{"select.png"};
inline constexpr IconFile imageIconClear{"clear.png"};
inline constexpr IconFile imageIconX{"x.png"};
inline constexpr IconFile black{"black.png"};
inline constexpr IconFile imageIconFilter{"filter.png"};
inline constexpr IconFile imageIconRefresh{"refresh.png"};
inline constexpr IconFile imageIconQualcomm{"export_qualcomm.png"};

/// The loading animation, afresh at every call.
[[nodiscard]] std::unique_ptr<QMovie> imageIconLoadind();

} // namespace Resource

} // namespace vendrel::base
