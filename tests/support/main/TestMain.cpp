// Test programs run on the offscreen platform, so that fonts, SVG and PDF work headless: core
// tests under a QGuiApplication (they never need a widget), widget tests (built with
// OVU_TEST_WIDGETS) under a QApplication. QStandardPaths test mode keeps every test out of the
// user's folders, and an application name of the process's own keeps the test programs that
// ctest runs side by side out of each other's data folders (removed again at the end). Each test
// process has a profile of its own too, so that an option one test switches on (the filter block
// test, say) never reaches a test that another process runs meanwhile; a child process started
// by a test inherits its parent's.
#ifdef OVU_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    TestApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Tessora");
    QCoreApplication::setApplicationName(QStringLiteral("OVU-test-%1").arg(QCoreApplication::applicationPid()));
    const bool ownProfile = !qEnvironmentVariableIsSet("OVU_PROFILE");
    const QString profile = QDir::temp().filePath(QCoreApplication::applicationName() + QStringLiteral(".conf"));
    if (ownProfile)
        qputenv("OVU_PROFILE", profile.toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.contains(QCoreApplication::applicationName()))
        QDir(data).removeRecursively();
    if (ownProfile) {
        Profile::App().Sync();   // nothing left for the profile to write when the program ends
        QFile::remove(profile);
    }
    return status;
}
