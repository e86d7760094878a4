#pragma once

#include <QString>

#include <optional>

namespace vendrel::converter {

/// The files of one export. However it ends, the temporary copy goes with its side file, and the target
/// is either the converter's finished work or what it was before. For the GUI thread only.
class ExportFiles {
public:
    ExportFiles(QString source, QString target) : m_source(std::move(source)), m_target(std::move(target)) {}

    /// As finish(false), unless that was called.
    ~ExportFiles();
    Q_DISABLE_COPY_MOVE(ExportFiles)

    [[nodiscard]] const QString& source() const { return m_source; }
    [[nodiscard]] const QString& target() const { return m_target; }

    /// Clears the way for the converter. Throws IOException, also while another export has that target.
    void setTargetAside();

    /// Call it once the converter is gone. Throws IOException when a converter that reported success
    /// wrote nothing, or when the old target cannot be put back.
    void finish(bool isSuccess);

private:
    void putTargetBack() const;

    QString m_source;
    QString m_target;
    std::optional<QString> m_claim; ///< The target's entry among those in use.
    std::optional<QString> m_oldTarget;
};

} // namespace vendrel::converter
