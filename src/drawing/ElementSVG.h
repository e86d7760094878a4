#pragma once

#include "drawing/SVGManager.h"
#include "io/xml/XmlElement.h"

#include <QHash>
#include <QImage>
#include <QUrl>

namespace vendrel::drawing {

class PixelMap;

/// One display drawing. Its addressable elements are those with an "id". It belongs to one thread at
/// a time; another thread works on a snapshot().
class ElementSVG {
public:
    ElementSVG(QUrl url, QString name, std::unique_ptr<io::XmlElement> root);
    ~ElementSVG();

    /// A copy without selection that holds its pictures itself and so depends on no file.
    [[nodiscard]] std::unique_ptr<ElementSVG> snapshot() const;

    [[nodiscard]] const QUrl& getURL() const { return m_url; }
    [[nodiscard]] const io::XmlElement& getRootElement() const { return *m_rootElement; }

    /// The message key of the drawing's title.
    [[nodiscard]] const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    /// Throws when the root has no usable size; getWidth() and getHeight() give -1 then.
    [[nodiscard]] QSize getSize() const;
    [[nodiscard]] int getWidth() const { return m_size.width(); }
    [[nodiscard]] int getHeight() const { return m_size.height(); }

    /// In drawing order, a parent before its children. Throws when a `use` leads into its own subtree.
    [[nodiscard]] const std::vector<const io::XmlElement*>& getElements();

    /// The first position of that id in getElements(), or -1.
    [[nodiscard]] int getElementIndex(const QString& id);

    /// The first element below the root with that id, or null.
    [[nodiscard]] const io::XmlElement* getElement(const QString& id) const
    {
        return m_elementsById.value(id);
    }

    /// What a `use` element refers to, or null.
    [[nodiscard]] const io::XmlElement* targetOfUse(const io::XmlElement& use) const;

    [[nodiscard]] std::optional<QString> getAttribute(const QString& id, QStringView name) const;

    /// Replaces an attribute that the element already has.
    void setAttribute(const QString& id, QStringView name, const QString& value);

    /// The picture that an `image` element refers to. Throws FileNotFoundException.
    [[nodiscard]] QImage pictureOf(const QString& reference) const;

    /// An id that is not addressable selects nothing.
    void setSelectedResourceId(const std::optional<QString>& id);
    [[nodiscard]] const std::optional<QString>& getSelectedResourceId() const { return m_selectedId; }
    [[nodiscard]] const io::XmlElement* getSelectecElement();

    /// Where the selected element's shapes were drawn. A width or height may be negative.
    [[nodiscard]] QList<QRect> getSelectedBorders() const;
    void updateBorder(const QRect& box, const QString& id);

    /// The drawing on black.
    [[nodiscard]] QImage getImage(Indicator indicator = Indicator::WhenEnabled);

    /// Built on first use, and again after an attribute has changed.
    [[nodiscard]] const PixelMap& getPixelMap();

    /// The element that owns a pixel of the drawing, or null.
    [[nodiscard]] const io::XmlElement* getElementXY(int x, int y);

    /// Whether `later` was drawn directly over some pixel of `earlier`.
    [[nodiscard]] bool isOverlapping(const io::XmlElement& earlier, const io::XmlElement& later);

    /// Drops what is built on demand.
    void freeResources();

private:
    void indexDescendants(const io::XmlElement& parent);
    void collect(const io::XmlElement& element, int& depth, std::vector<const io::XmlElement*>& found) const;
    void collectPictures(const io::XmlElement& element, QHash<QString, QImage>& pictures) const;

    QUrl m_url;
    QString m_name;
    std::unique_ptr<io::XmlElement> m_rootElement;
    QSize m_size;
    QHash<QString, io::XmlElement*> m_elementsById;
    std::optional<QHash<QString, QImage>> m_heldPictures;

    std::optional<QString> m_selectedId;
    std::optional<std::vector<const io::XmlElement*>> m_resourceElements;
    QHash<QString, int> m_indexById;
    QHash<QString, QList<QRect>> m_borders;
    std::unique_ptr<PixelMap> m_pixelMap;
};

using Drawings = std::vector<std::shared_ptr<ElementSVG>>;

} // namespace vendrel::drawing
