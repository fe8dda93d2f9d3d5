#include "pricing/DetailDumpFile.h"

#include "platform/MessageSink.h"
#include "sections/core/SheetGrid.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

QString DetailDumpFile::FileName(int idOffer, bool layout)
{
    const QString base = idOffer == -1 ? QStringLiteral("offerdmp") : QString::number(idOffer);
    return base + (layout ? QStringLiteral(".json") : QStringLiteral(".txt"));
}

QString DetailDumpFile::DefaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("dmp"));
}

bool DetailDumpFile::Save(const SheetGrid& grid, int idOffer, const QString& folder)
{
    // The name is built from a number only, so it always stays inside the folder.
    const QString path = QDir(folder).filePath(FileName(idOffer, false));
    QSaveFile file(path);
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        ShowError(QStringLiteral("File %1 could not be opened!").arg(path));
        return false;
    }
    QString text;
    for (int r = 0; r < grid.RowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c < grid.ColumnCount(); ++c)
            cells << grid.Text(r, c);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    file.write(text.toUtf8());
    if (!file.commit()) {
        ShowError(QStringLiteral("File %1 could not be opened!").arg(path));
        return false;
    }
    return true;
}
