// Build step: turns the project's SQL sources into the demo archive.
// Usage: ovu_mkarchive <db source folder> <target folder>
#include "data/DemoArchive.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ovu_mkarchive <db source folder> <target folder>\n");
        return 2;
    }
    QString error;
    if (!DemoArchive::Build(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), error)) {
        std::fprintf(stderr, "ovu_mkarchive: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
