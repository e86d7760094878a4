#pragma once

#include "theme/catalogue/MobileDisplay.h"

namespace vendrel::theme {

class MobileGroupDefinition;
class Theme;

class MobileModel {
public:
    /// Throws when the name is empty.
    MobileModel(QString name, QString imageFile);

    [[nodiscard]] const QString& getName() const { return m_name; }

    /// The reference name of its picture.
    [[nodiscard]] const QString& getMobileImageFile() const { return m_mobileImageFile; }

    bool operator==(const MobileModel& other) const { return m_name == other.m_name; }

private:
    QString m_name;
    QString m_mobileImageFile;
};

/// Phone models that share one theme format. The description never changes; the drawings belong to
/// whichever thread has the open theme.
class MobileGroup {
public:
    /// `resourceName` is the group's file in the reference folder and `document` its content. Throws
    /// when the description is malformed.
    MobileGroup(QString resourceName, const QByteArray& document);

    [[nodiscard]] const std::optional<QString>& getId() const { return m_id; }

    // Name, description and family are message keys.
    [[nodiscard]] const QString& getName() const { return m_name; }
    [[nodiscard]] const QString& getDescription() const { return m_description; }
    [[nodiscard]] const QString& getMobileFamily() const { return m_mobileFamily; }

    [[nodiscard]] const QString& getDefaultThemeFileExtension() const { return m_defaultThemeFileExtension; }
    [[nodiscard]] const QString& getBasePath() const { return m_basePath; }
    [[nodiscard]] const QString& getDefaultThemePath() const { return m_defaultThemePath; }
    [[nodiscard]] const QString& getModelsSmallIcon() const { return m_modelsSmallIcon; }
    [[nodiscard]] bool isShowInactiveColors() const { return m_showInactiveColors; }

    [[nodiscard]] const std::vector<MobileModel>& getModels() const { return m_models; }
    [[nodiscard]] QStringList getModelNames() const;
    [[nodiscard]] QStringList getModelIcons() const;

    /// Whether it has all these models, in any letter case.
    [[nodiscard]] bool supportsModels(const QStringList& names) const;

    [[nodiscard]] std::vector<MobileDisplay>& getDisplays() { return m_displays; }
    [[nodiscard]] int getDisplaysNumber() const { return static_cast<int>(m_displays.size()); }
    [[nodiscard]] MobileDisplay* getDisplay(const QString& id);
    [[nodiscard]] int getWiderDisplayWidth() const { return m_largestDisplay.width(); }
    [[nodiscard]] int getHigherDisplayHeight() const { return m_largestDisplay.height(); }

    [[nodiscard]] std::optional<drawing::Drawings> getDisplaySVGs(const QString& displayId);

    /// Of all displays in order, with a null entry for each drawing that cannot be loaded.
    [[nodiscard]] drawing::Drawings getAllDisplaySVGs();

    /// Forgets the drawings and the values that were bound into them.
    void freeResources();

    /// A fresh element set. Throws ParseException.
    [[nodiscard]] std::unique_ptr<MobileGroupDefinition> getNewMobileGroupDefinition(Theme& theme);

    bool operator==(const MobileGroup& other) const { return m_id == other.m_id; }

private:
    void loadGroupDescription(const io::XmlElement& description);

    QString m_resourceName;
    std::optional<QString> m_id;
    QString m_name;
    QString m_description;
    QString m_mobileFamily;
    QString m_defaultThemeFileExtension;
    QString m_basePath;
    QString m_defaultThemePath;
    QString m_modelsSmallIcon;
    bool m_showInactiveColors = true;
    std::vector<MobileModel> m_models;
    std::vector<MobileDisplay> m_displays;
    QSize m_largestDisplay{0, 0};
};

/// Parses a group file, taking what it refers to from the reference folder.
[[nodiscard]] std::unique_ptr<io::XmlElement> parseGroupFile(const QByteArray& document);

} // namespace vendrel::theme
