#pragma once
// The texts of one language table ("Italiano", "English") of a language database file, by
// text id, read without the program's sessions; a test failure when the table cannot be read.
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <gtest/gtest.h>

inline QHash<int, QString> LanguageTableTexts(const QString& languageDb, const QString& table)
{
    QHash<int, QString> texts;
    const QString connection = QStringLiteral("language_table_texts");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(languageDb);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SELECT IDDESCR, DESCR FROM [%1]").arg(table)))
                ADD_FAILURE() << "cannot read " << table.toStdString() << ": " << q.lastError().text().toStdString();
            while (q.next())
                texts.insert(q.value(0).toInt(), q.value(1).toString());
        } else {
            ADD_FAILURE() << "cannot open " << languageDb.toStdString() << ": " << db.lastError().text().toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return texts;
}
