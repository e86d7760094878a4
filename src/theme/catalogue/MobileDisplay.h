#pragma once

#include "drawing/ElementSVG.h"

#include <QStringList>

namespace vendrel::theme {

/// One display of a phone group, with the drawings of its screens.
class MobileDisplay {
public:
    /// Throws when the description is incomplete.
    MobileDisplay(const io::XmlElement& description, QString basePath);

    [[nodiscard]] const QString& getId() const { return m_id; }
    [[nodiscard]] int getWidth() const { return m_size.width(); }
    [[nodiscard]] int getHeight() const { return m_size.height(); }
    [[nodiscard]] const QStringList& getSvgFileNames() const { return m_svgFileNames; }
    [[nodiscard]] const QStringList& getSvgDescriptions() const { return m_svgDescriptions; }

    /// One entry per file name, null where the file cannot be loaded. Loaded on first use.
    [[nodiscard]] const drawing::Drawings& getElementSVGs();

    /// Whether some drawing holds an element with that id.
    [[nodiscard]] bool isMappedToSVG(const QString& id);

    void freeResources() { m_elementSVGs.clear(); }

    bool operator==(const MobileDisplay& other) const { return m_id == other.m_id; }

private:
    QString m_id;
    QSize m_size;
    QString m_basePath;
    QStringList m_svgFileNames;
    QStringList m_svgDescriptions;
    drawing::Drawings m_elementSVGs;
};

/// The reference name of a file of a group's folder.
[[nodiscard]] inline QString referenceName(const QString& basePath, const QString& file)
{
    return basePath.isEmpty() ? file : basePath + '/' + file;
}

} // namespace vendrel::theme
