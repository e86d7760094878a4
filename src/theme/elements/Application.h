#pragma once

#include "theme/elements/Resource.h"

#include <QHash>
#include <QImage>

namespace vendrel::theme {

/// A phone application. Its file is the descriptor; the archive lies beside it, ending in ".jar".
class Application : public Resource {
public:
    using Properties = QHash<QString, QString>;

    using Resource::Resource;

    // Nothing while no application is assigned. Only the name can be missing from an assigned one.
    [[nodiscard]] std::optional<QString> getMIDletName() const { return property("MIDlet-Name"); }
    [[nodiscard]] std::optional<QString> getMIDletVersion() const { return property("MIDlet-Version"); }
    [[nodiscard]] std::optional<QString> getMIDletVendor() const { return property("MIDlet-Vendor"); }
    [[nodiscard]] std::optional<QString> getMIDletProfile() const { return property("MicroEdition-Profile"); }
    [[nodiscard]] std::optional<QString> getMIDletConfiguration() const
    {
        return property("MicroEdition-Configuration");
    }

    /// Null when the archive provides none.
    [[nodiscard]] const QImage& getIcon() const { return m_icon; }

    /// The empty path while no application is assigned.
    [[nodiscard]] const QString& getJarFile() const { return m_jarFile; }

    /// Of descriptor and archive together.
    [[nodiscard]] qint64 getFileSize() const override;

    /// Takes the icon from a path inside the archive. A failure is printed and changes nothing.
    bool setIconFromJar(const QString& path);

    /// The name of the archive that belongs to a descriptor of that name.
    [[nodiscard]] static QString archiveNameOf(const QString& descriptorName);

protected:
    bool assign(const QString& file) override;
    void releaseContent() override;

private:
    void extractJadInfo(const QByteArray& descriptor);
    void releaseIcon();
    [[nodiscard]] std::optional<QString> property(const QString& name) const;

    Properties m_midletProperties;
    QString m_jarFile;
    QImage m_icon;
    std::optional<QUrl> m_iconPath;
};

} // namespace vendrel::theme
