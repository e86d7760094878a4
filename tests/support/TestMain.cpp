/*
 * Builds a throwaway environment and then hands over to GoogleTest. The order matters: Qt reads
 * the platform variable while the application object is constructed, so the environment is
 * complete by then.
 */
#include "base/Installation.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>

// Every test program runs without a display, in English, with preferences and a temporary folder of its own.
int main(int argc, char** argv)
{
    // Declared first, so that its folder is deleted only after the application object is gone.
    const QTemporaryDir sandbox;
    // Qt expects the runtime folder to be open to its owner alone.
    for (const char* folder : {"user", "machine", "temp", "runtime"})
        QDir(sandbox.path()).mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, sandbox.filePath("user"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, sandbox.filePath("machine"));
    qputenv("XDG_CONFIG_HOME", sandbox.filePath("user").toUtf8());
    qputenv("XDG_RUNTIME_DIR", sandbox.filePath("runtime").toUtf8());
    qputenv("qex.storage.temp", sandbox.filePath("temp").toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");

    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    vendrel::base::Installation::setFolder(VENDREL_APP_DIR);
    return RUN_ALL_TESTS();
}
