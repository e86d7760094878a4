#pragma once

#include "drawing/ElementSVG.h"

namespace vendrel::theme {

class Theme;
class ThemeElement;

/// Writes a theme's colours and pictures into its display drawings. An element's key is the id of the
/// shapes that show it, and only attributes that a shape already has are replaced.
class DisplayBinding {
public:
    /// Over all the drawings of the theme's group that could be loaded.
    explicit DisplayBinding(Theme& theme);

    [[nodiscard]] const drawing::Drawings& drawings() const { return m_drawings; }

    /// Binds every colour and picture.
    void loadPreviewSVG();

    /// Binds one colour or picture. False for an element of another kind.
    bool setPreview(const ThemeElement& element);

    void setPreviewColor(const QString& id, const QColor& color);

    /// A file that does not exist binds the blank picture.
    void setPreviewFile(const QString& id, const QString& file);
    void setPreviewURL(const QString& id, const QUrl& url);

    /// In every drawing; a colour of "none" stays. True when some attribute was replaced.
    bool setValue(const QString& id, QStringView attribute, const QString& value);

    /// From the first drawing that has the attribute.
    [[nodiscard]] std::optional<QString> getValue(const QString& id, QStringView attribute) const;

private:
    Theme& m_theme;
    drawing::Drawings m_drawings;
};

} // namespace vendrel::theme
