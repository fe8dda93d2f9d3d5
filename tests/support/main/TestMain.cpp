// Test programs run on the offscreen platform, so that fonts, SVG and PDF work headless: core
// tests under a QGuiApplication (they never need a widget), widget tests (built with
// OVU_TEST_WIDGETS) under a QApplication. QStandardPaths test mode keeps every test out of the
// user's folders.
#ifdef OVU_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    TestApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Tessora");
    QCoreApplication::setApplicationName("OVU-test");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
