#pragma once

#include "theme/catalogue/MobileGroup.h"
#include "theme/catalogue/MobileGroupDefinition.h"
#include "theme/messages/ThemeMessageManager.h"

#include <stop_token>

class QTemporaryDir;

namespace vendrel::theme {

class Animation;
class Application;
class Color;
class ContrastCheck;
class Icon;
class Image;
class Setting;
class Sound;
class ThemeFile;

class ThemeEventListener {
public:
    virtual ~ThemeEventListener() = default;
    virtual void themeReady(Theme&) {}
    virtual void themeSaved(Theme&) {}

    /// The theme and its elements are about to go: let go of them.
    virtual void themeClosed(Theme&) {}
    virtual void themeElementValueChanged(Theme&, ThemeElement&) {}
};

/// One open theme: its phone group, its elements, its package and its messages.
class Theme {
public:
    /// A new theme with the group's defaults. Throws ParseException.
    explicit Theme(MobileGroup& group);

    /// Reads a package. Throws when it is damaged or made for no known phone.
    explicit Theme(const QString& file);

    /// Closes the theme by force if it is still open.
    ~Theme();
    Q_DISABLE_COPY_MOVE(Theme)

    [[nodiscard]] MobileGroupDefinition& getMobileGroupDefinition() const { return *m_definition; }

    /// The single-valued elements in definition order.
    [[nodiscard]] const std::vector<FormatElement*>& getResources() const
    {
        return m_definition->getFormatElements();
    }
    [[nodiscard]] FormatElement& getResource(int index) const { return *getResources().at(index); }

    // Null when the key names no such element.
    [[nodiscard]] FormatElement* getResource(const QString& key) const
    {
        return dynamic_cast<FormatElement*>(getThemeElement(key));
    }
    [[nodiscard]] FormatElement* getElementByKey(const QString& key) const { return getResource(key); }
    [[nodiscard]] ThemeElement* getThemeElement(const QString& key) const
    {
        return m_definition->getThemeElement(key);
    }

    [[nodiscard]] Summary& getSummary() const { return m_definition->getSummary(); }

    // Each ordered by key.
    [[nodiscard]] std::vector<Color*> getColorResources() const;
    [[nodiscard]] std::vector<Image*> getImageResources() const;
    [[nodiscard]] std::vector<Icon*> getIconResources() const;
    [[nodiscard]] std::vector<Animation*> getAnimationResources() const;
    [[nodiscard]] std::vector<Sound*> getSoundResources() const;
    [[nodiscard]] std::vector<Setting*> getSettingResources() const;
    [[nodiscard]] std::vector<Application*> getApplicationResources() const;

    [[nodiscard]] MobileGroup& getMobileGroup() const { return *m_mobileGroup; }
    [[nodiscard]] const QString& getMobileFamily() const { return m_mobileGroup->getMobileFamily(); }
    [[nodiscard]] const std::vector<MobileModel>& getMobilesModels() const
    {
        return m_mobileGroup->getModels();
    }
    [[nodiscard]] std::vector<MobileDisplay>& getDisplays() const { return m_mobileGroup->getDisplays(); }
    [[nodiscard]] std::optional<drawing::Drawings> getDisplaySVGs(const QString& displayId) const
    {
        return m_mobileGroup->getDisplaySVGs(displayId);
    }
    [[nodiscard]] drawing::Drawings getPreviewSvg() const { return m_mobileGroup->getAllDisplaySVGs(); }

    [[nodiscard]] ThemeMessageManager& getErrorManager() { return *m_errorManager; }
    [[nodiscard]] std::vector<ThemeMessagePtr> getErrors() const { return m_errorManager->getMessages(); }

    /// Replaces the messages by those of `manager`, which must be one of this theme's. The elements report
    /// to it, and the views that follow the messages hear the old ones removed and follow it from now on.
    void setErrorManager(std::unique_ptr<ThemeMessageManager> manager);

    /// A worker that may outlive the theme runs the check through its own share.
    [[nodiscard]] std::shared_ptr<ContrastCheck> getContrastCheck() const { return m_contrastChecker; }
    double checkContrast(const std::stop_token& stop = {});

    /// Null for a theme that was never saved.
    [[nodiscard]] ThemeFile* getThemeFile() const { return m_themeFile.get(); }

    // Of the package as it was last opened or saved; empty and 0 for a new theme.
    [[nodiscard]] const QString& getFileName() const { return m_fileName; }
    [[nodiscard]] qint64 getFileSize() const { return m_fileSize; }

    // A save that throws (IOException) has changed nothing, on the disk or in the theme. None of them
    // writes while the summary has errors.

    /// Replaces the theme's own package and keeps the old one as a backup.
    void save();

    /// Writes a file that does not exist yet, which becomes the theme's package.
    void saveAs(const QString& file);

    /// As saveAs(), but an existing file is kept as a backup and replaced.
    void saveOver(const QString& file);

    /// Writes a copy to a file that does not exist yet; the theme stays as it is.
    void saveTempFileAs(const QString& file);

    /// Back to the package on the disk, or to the defaults for a new theme. Throws IOException and
    /// changes nothing when the package cannot be read.
    void revert();

    /// Throws IOException when the theme has unsaved changes, unless forced.
    void close(bool force = false);

    /// A new folder, private to the user, that goes with the theme. Throws IOException.
    [[nodiscard]] QString createPrivateFolder();

    void addThemeEventListener(ThemeEventListener* listener) { m_listeners.add(listener); }
    void removeThemeEventListener(ThemeEventListener* listener) { m_listeners.remove(listener); }
    void fireThemeElementChangedEvent(ThemeElement& element);

private:
    void readFromFile(const QString& file);
    void checkSummary();
    [[nodiscard]] std::unique_ptr<ThemeFile> newThemeFile() const;
    void writePackage(ThemeFile& document, const QString& file);
    void writeOwnPackage(const QString& file);
    void replacePackage(const QString& target);
    void finishSave(const QString& file);
    void describeFile(const QString& file);

    base::ListenerList<ThemeEventListener> m_listeners;
    std::unique_ptr<ThemeMessageManager> m_errorManager = std::make_unique<ThemeMessageManager>(*this);
    std::shared_ptr<ContrastCheck> m_contrastChecker;
    std::unique_ptr<QTemporaryDir> m_privateDirectory;
    int m_privateFolderCount = 0;
    MobileGroup* m_mobileGroup = nullptr;
    std::unique_ptr<MobileGroupDefinition> m_definition;
    std::unique_ptr<ThemeFile> m_themeFile;
    QString m_fileName;
    qint64 m_fileSize = 0;
    bool m_closed = false;
};

} // namespace vendrel::theme
