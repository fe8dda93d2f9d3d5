// Test programs run on the offscreen platform, so that fonts, SVG and PDF work headless: core
// tests under a QGuiApplication (they never need a widget), widget tests (built with
// OVU_TEST_WIDGETS) under a QApplication. QStandardPaths test mode keeps every test out of the
// user's folders, and an application name of the process's own keeps the test programs that
// ctest runs side by side out of each other's data folders (removed again at the end).
#ifdef OVU_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    TestApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Tessora");
    QCoreApplication::setApplicationName(QStringLiteral("OVU-test-%1").arg(QCoreApplication::applicationPid()));
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.contains(QCoreApplication::applicationName()))
        QDir(data).removeRecursively();
    return status;
}
