// The OVU program: parses its command line, then hands over to the application object.
#include "BuildInfo.h"
#include "app/views/COvuApp.h"
#include "platform/SqliteStatement.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    // Before any connection, whoever opens the first one: SQLite's memory statistics take one
    // lock for the whole process on every allocation, which the regression run's threads share.
    SqliteStatement::ConfigureLibrary();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("OVU %s (%s)\n", OVU_VERSION_TEXT, OVU_RELEASE_TEXT);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tessora"));
    QCoreApplication::setApplicationName(QStringLiteral("OVU"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OVU_VERSION_TEXT));
    QApplication::setStyle(QStringLiteral("Fusion"));

    COvuApp ovu;
    if (!ovu.InitInstance())
        return 1;
    const int status = app.exec();
    ovu.ExitInstance();
    return status;
}
