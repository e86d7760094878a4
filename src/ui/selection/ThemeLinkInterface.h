#pragma once

namespace vendrel::theme {
class Theme;
}

namespace vendrel::ui {

/// A view of the open theme. Linking again is the same as linking once; after unlinking, the view holds
/// nothing of the theme and the theme nothing of the view.
class ThemeLinkInterface {
public:
    virtual void linkView(theme::Theme& theme) = 0;
    virtual void unlinkView() = 0;

protected:
    ~ThemeLinkInterface() = default;
};

} // namespace vendrel::ui
