// Test programs run with a QApplication on the offscreen platform, so that fonts, SVG, PDF
// and widgets work headless; QStandardPaths test mode keeps every test out of the user's folders.
#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Tessora");
    QCoreApplication::setApplicationName("OVU-test");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
