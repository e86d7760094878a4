#pragma once

#include <QFile>
#include <QUrl>

#include <memory>
#include <optional>

namespace vendrel::base {

/// Where the program's data lies: the folder of the executable.
namespace Installation {

[[nodiscard]] QString folder();

/// Points every lookup at another folder. Call it while no worker runs.
void setFolder(const QString& folder);

/// The path of a file of the installation, such as "/locales.txt".
[[nodiscard]] QString pathOf(const QString& resource);

} // namespace Installation

inline constexpr char referenceFolder[] = "/vendrel/reference/";

/// A file of the reference folder. When it is missing, both print a line and give nothing.
[[nodiscard]] std::optional<QUrl> getReferenceAsURL(const QString& name);
[[nodiscard]] std::unique_ptr<QFile> getReferenceAsStream(const QString& name);

/// The content of a reference file that must be there. Throws FileNotFoundException.
[[nodiscard]] QByteArray readReference(const QString& name);

/// The environment variable `name`, or else its upper-case form with underscores for the points.
[[nodiscard]] std::optional<QString> systemProperty(const QString& name);

} // namespace vendrel::base
