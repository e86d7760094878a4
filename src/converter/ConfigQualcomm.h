#pragma once

#include <QStringList>

/// The converter's command line. Its pattern is a machine-wide preference, read at every call, in which
/// {0} is the working folder, {1} the source and {2} the target.
namespace vendrel::converter::ConfigQualcomm {

inline constexpr char preferenceNode[] = "vendrel.qualcommcommandline";
inline constexpr char qualcommCommandId[] = "qualcomm_command_line";
inline constexpr char qualcommCommandLineDefault[] = R"("{0}/vzk.exe" "{1}" "{2}" -p -c)";

/// The working folder as it was at the first call.
[[nodiscard]] QString path();

/// The command as one text, for people to read. Throws IllegalArgumentException for a bad pattern.
[[nodiscard]] QString commandQualcomm(const QString& source, const QString& target);

/// The program and its arguments. Only the pattern decides where a word ends, whatever the paths hold.
/// Throws IllegalArgumentException for a bad pattern.
[[nodiscard]] QStringList commandWords(const QString& source, const QString& target);

} // namespace vendrel::converter::ConfigQualcomm
