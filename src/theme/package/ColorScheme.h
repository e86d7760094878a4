#pragma once

#include <QColor>
#include <QString>

#include <vector>

class QIODevice;

namespace vendrel::theme {

class Color;

/// The entry that holds the colours, in packages and in colour skins.
inline constexpr char colorSchemeEntry[] = "SkinScheme.col";

/// A named list of colours and its file format, ".col". Colour n belongs to the element of index n.
class ColorScheme {
public:
    ColorScheme(QString name, std::vector<QColor> colors)
        : m_name(std::move(name)), m_colorList(std::move(colors))
    {
    }

    /// Throws IndexOutOfBoundsException unless the elements' indices lie in 0 to n - 1.
    ColorScheme(QString name, const std::vector<Color*>& elements);

    /// Reads a file's content. Throws VRParseException, whose parameter is the key of what is wrong.
    explicit ColorScheme(const QByteArray& bytes);

    [[nodiscard]] QByteArray toBytes() const;

    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] int size() const { return static_cast<int>(m_colorList.size()); }
    [[nodiscard]] bool has(int index) const { return index >= 0 && index < size(); }

    /// Throws IndexOutOfBoundsException.
    [[nodiscard]] QColor getAsColor(int index) const;

    /// Reads the "Data" line and the records. Throws VRParseException with the inner failure as its
    /// parameter.
    [[nodiscard]] static std::vector<QColor> parseData(QIODevice& in, int length, qint64 crc);

private:
    void build(QIODevice& in);
    void checkIndex(int index) const;

    int m_id = 5;
    int m_versionMajor = 1;
    int m_versionMinor = 2;
    QString m_name;
    std::vector<QColor> m_colorList;
};

} // namespace vendrel::theme
