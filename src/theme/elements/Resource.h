#pragma once

#include "theme/elements/FormatElement.h"

#include <QStringList>
#include <QUrl>

namespace vendrel::theme {

/// An element whose value is the path of a file that the package carries.
///
/// A file is checked before anything changes. One that is refused throws VRIllegalArgumentException;
/// one that is missing or unreadable is ignored.
class Resource : public FormatElement {
public:
    Resource(const io::XmlElement& definition, Theme& theme);

    /// The empty path when none is assigned.
    [[nodiscard]] const QString& getFile() const { return m_fileValue; }

    /// Whether a file was assigned and is still there.
    [[nodiscard]] bool hasFile() const;

    /// In whole kilobytes.
    [[nodiscard]] virtual qint64 getFileSize() const;

    /// Where the default file lies in the reference folder.
    [[nodiscard]] std::optional<QUrl> getDefaultURL() const;
    void setBasePath(const QString& path) { m_basePath = path; }

    [[nodiscard]] const QStringList& getSupportedTypeExtensions() const { return m_supportedTypeExtensions; }
    void setSupportedTypeExtensions(const QStringList& extensions) { m_supportedTypeExtensions = extensions; }
    [[nodiscard]] bool isSupportedFormat(const QString& file) const;

    /// The name of the file's entry in the package; empty when it has none.
    [[nodiscard]] const QString& getSuggestedFileName() const { return m_suggestedFileName; }
    void setSuggestedFileName(const QString& name) { m_suggestedFileName = name; }

    /// False once a view has failed to show the current file.
    [[nodiscard]] bool isPreviewable() const { return m_previewable; }
    void setPreviewable(bool previewable) { m_previewable = previewable; }

    void setValue(const QVariant& value) override;
    void setWithoutUndo(const QVariant& value) override { assign(value.toString()); }
    void clear() override;
    void clearWithoutUndo() override;
    void reset() override;
    bool isCorrect() override;
    bool restore(int fieldIndex, const QVariant& value) override;
    void dispose() override;

protected:
    /// False when the file was ignored.
    virtual bool assign(const QString& file);

    /// Lets go of what the kind has read from the current file.
    virtual void releaseContent() {}

    void checkFormat(const QString& file) const;
    void storeFile(const QString& file);
    [[noreturn]] static void refuseFormat();

private:
    void nameFile(const QString& file);
    [[nodiscard]] QVariant valueForUndo() const { return isDefault() ? QVariant() : get(); }

    QString m_fileValue;
    QStringList m_supportedTypeExtensions;
    QString m_suggestedFileName;
    QString m_basePath;
    bool m_previewable = true;
};

class Sound : public Resource {
public:
    Sound(const io::XmlElement& definition, Theme& theme)
        : Resource(definition, theme), m_maxLength(requiredInt(definition, u"max_length"))
    {
    }

    [[nodiscard]] int getMaxLength() const { return m_maxLength; }

private:
    int m_maxLength;
};

} // namespace vendrel::theme
