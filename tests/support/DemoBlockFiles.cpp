#include "support/DemoBlockFiles.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

DemoBlockFiles::DemoBlockFiles()
{
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QDir(QStringLiteral(OVU_ARCHIVE_DIR)).filePath(QStringLiteral("macchine.db")));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        if (!db.open() || !q.exec(DrawingFileRow::SourceSql())) {
            m_error = db.lastError().text() + q.lastError().text();
        } else {
            while (q.next())
                m_rows.push_back({q.value(QStringLiteral("CODICE")).toString(), q.value(QStringLiteral("NOMEFILE")).toString(),
                                  q.value(QStringLiteral("NOMEBLOCCO")).toString(), q.value(QStringLiteral("LAYER")).toString()});
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

const DrawingFileRow* DemoBlockFiles::Find(const QString& blockName) const
{
    for (const DrawingFileRow& row : m_rows) {
        if (row.NOMEBLOCCO.compare(blockName, Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

QString DemoBlockFiles::Folder() { return QStringLiteral(OVU_SOURCE_DIR "/share/cad"); }
