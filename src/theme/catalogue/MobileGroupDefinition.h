#pragma once

#include "theme/elements/FormatElement.h"

#include <QHash>

#include <typeinfo>

namespace vendrel::io {
class PackedFile;
}

namespace vendrel::theme {

class ColorScheme;
class ColorSkin;
class ConfigJRC;
class MobileGroup;
class Summary;

/// The elements of one theme, created from its group's file.
class MobileGroupDefinition {
public:
    /// All or nothing: throws ParseException when any element cannot be made.
    MobileGroupDefinition(const QByteArray& groupFile, MobileGroup& group, Theme& theme);
    ~MobileGroupDefinition();

    /// Null when there is none. Of two elements with one key, the later.
    [[nodiscard]] ThemeElement* getThemeElement(const QString& key) const
    {
        return m_elementsByKey.value(key);
    }
    [[nodiscard]] const QHash<QString, ThemeElement*>& getResourcesByKeyMap() const
    {
        return m_elementsByKey;
    }
    [[nodiscard]] Summary& getSummary() const { return *m_summary; }

    /// Colours, summary fields and resources, in the order of the file.
    [[nodiscard]] const std::vector<FormatElement*>& getFormatElements() const { return m_formatElements; }

    /// The elements of exactly that class, ordered by key.
    template <typename Kind>
    [[nodiscard]] std::vector<Kind*> getThemeElements() const
    {
        std::vector<Kind*> found;
        for (ThemeElement* element : m_elements) {
            if (typeid(*element) == typeid(Kind))
                found.push_back(static_cast<Kind*>(element));
        }
        std::ranges::stable_sort(found, [](const Kind* a, const Kind* b) { return a->compareTo(*b) < 0; });
        return found;
    }

    /// The configuration that the group's family writes. Throws IOException when the summary is wrong.
    [[nodiscard]] std::unique_ptr<ConfigJRC> getNewConfigJRC() const;
    [[nodiscard]] ColorScheme getNewColorScheme(const QString& name) const;
    [[nodiscard]] ColorSkin getNewColorSkin(io::PackedFile& packedFile, const QString& name) const;

    // Neither records an undo step. An element that refuses its value, or is given none, keeps its own.
    void setValuesFrom(const io::PackedFile& packedFile, const ConfigJRC& config);
    void setValuesFrom(const ColorScheme& scheme);

    void reset();

    /// Every element, the summary's fields included, reports to `sink` from now on.
    void setWarningInterface(WarningInterface* sink);

private:
    void loadGroupDefinition(const io::XmlElement& definition, Theme& theme);
    void adopt(std::unique_ptr<ThemeElement> element);
    void registerThemeElement(ThemeElement& element);
    void freeResources();

    MobileGroup& m_mobileGroup;
    std::vector<std::unique_ptr<ThemeElement>> m_owned;
    std::vector<ThemeElement*> m_elements; ///< The owned ones and the summary's fields.
    std::vector<FormatElement*> m_formatElements;
    QHash<QString, ThemeElement*> m_elementsByKey;
    Summary* m_summary = nullptr;
};

} // namespace vendrel::theme
