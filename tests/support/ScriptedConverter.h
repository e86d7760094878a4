#pragma once

#include "base/Preferences.h"
#include "converter/ConfigQualcomm.h"
#include "support/Support.h"

namespace vendrel::test {

/// Sets the machine-wide command line of the converter for as long as it lives.
class ScopedCommandLine {
public:
    explicit ScopedCommandLine(const QString& pattern) { set(pattern); }
    ~ScopedCommandLine() { node().remove(converter::ConfigQualcomm::qualcommCommandId); }
    Q_DISABLE_COPY_MOVE(ScopedCommandLine)

    static void set(const QString& pattern)
    {
        node().put(converter::ConfigQualcomm::qualcommCommandId, pattern);
    }

private:
    static base::Preferences node()
    {
        return base::Preferences::system(converter::ConfigQualcomm::preferenceNode);
    }
};

/// Has exports run a shell script, with the source in $1 and the target in $2.
class ScriptedConverter {
public:
    explicit ScriptedConverter(const QByteArray& script)
        : m_commandLine("/bin/sh \"" + m_folder.write("converter", script) + "\" {1} {2}")
    {
    }

private:
    Folder m_folder;
    ScopedCommandLine m_commandLine;
};

} // namespace vendrel::test
