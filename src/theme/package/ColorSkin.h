#pragma once

#include "theme/package/ColorScheme.h"

#include <optional>

namespace vendrel::io {
class PackedFile;
}

namespace vendrel::theme {

class FormatElement;

/// A picture of a colour skin: its element's key, and its entry name when read or its path when written.
struct ResourceColorSkin {
    QString key;
    QString value;
};

/// The ".jcw" archive inside a first-generation package, which holds the colours and two pictures.
class ColorSkin {
public:
    /// Reads the package's entry `name` and puts the skin's files beside it. When the entry cannot be
    /// unpacked, the colours come from the package itself. Throws IOException or ParseException.
    ColorSkin(io::PackedFile& packedFile, const QString& name);

    /// A skin to be written, with the files assigned to the resources of the domain "color_skin".
    ColorSkin(io::PackedFile& packedFile, QString title, ColorScheme scheme,
              const std::vector<FormatElement*>& elements);

    [[nodiscard]] const std::vector<ResourceColorSkin>& getResourceColorSkin() const
    {
        return m_resourceColorSkin;
    }
    void addResourceColorSkin(const QString& key, const QString& value)
    {
        m_resourceColorSkin.push_back({key, value});
    }

    /// Nothing for a skin that holds only pictures.
    [[nodiscard]] const std::optional<ColorScheme>& getColorScheme() const { return m_colorScheme; }

    /// Writes the skin into the package. A picture that is gone is left out with a warning. Throws
    /// IOException.
    void save();

    /// The entry name of the skin of a theme with that title.
    [[nodiscard]] static QString fileNameFor(const QString& title);

    /// The key of the picture that a skin's entry of that name holds, if it is one.
    [[nodiscard]] static std::optional<QString> pictureKeyOf(const QString& entryName);

private:
    void parse(const QString& name);
    void parseEntry(const QString& entryName);

    io::PackedFile& m_packedFile;
    QString m_title;
    std::vector<ResourceColorSkin> m_resourceColorSkin;
    std::optional<ColorScheme> m_colorScheme;
};

/// Reads the package's "SkinScheme.col". Throws IOException when there is none, else ParseException.
[[nodiscard]] ColorScheme parseColorScheme(const io::PackedFile& packedFile);

/// The content of a file that is to go into a package. When it is gone or unreadable, that is a
/// warning of the running save and there is nothing.
[[nodiscard]] std::optional<QByteArray> readSource(const QString& key, const QString& file);

} // namespace vendrel::theme
