#pragma once
// Where one database lives: an SQLite file, or a PostgreSQL server named by a data-link file
// (a small key=value file: host, port, database, user, password_file). Passwords are never
// part of this record's text form and never logged: they are read from a file that only its
// owner may read, or from the environment, at the moment the connection opens.
#include <QString>

enum class SqlDialect { SQLite, PostgreSQL };

struct DataSource
{
    SqlDialect dialect = SqlDialect::SQLite;
    QString file;          // SQLite database file, or the data-link file it was read from
    bool readOnly = false; // SQLite only: opened read-only (catalogue look-ups of formulas)
    QString host;          // PostgreSQL only
    int port = 5432;
    QString database;
    QString user;
    QString passwordFile;  // 0600 file holding the password; else OVU_PGPASSWORD / PGPASSWORD

    bool IsOpenable() const { return !file.isEmpty() || !database.isEmpty(); }
};

// Fills `out` for `file`: a name containing ".udl" (case-sensitive, as the program's data-link
// files are recognised) is read as a data-link file, anything else is an SQLite file that must
// exist. Returns false and fills `error` when the file is missing or the data-link file is bad.
bool OpenDataSource(const QString& file, DataSource& out, QString& error);

// The password for a PostgreSQL data source, or an empty text; `error` says why none was read
// when a password file is named but unusable (missing, or readable by others).
QString ReadDataSourcePassword(const DataSource& ds, QString& error);
