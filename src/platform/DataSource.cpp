#include "platform/DataSource.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

bool ReadDataLinkFile(const QString& file, DataSource& out, QString& error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("Cannot read the data-link file %1").arg(file);
        return false;
    }
    out = DataSource{};
    out.dialect = SqlDialect::PostgreSQL;
    out.file = file;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';'))
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == "host")
            out.host = value;
        else if (key == "port")
            out.port = value.toInt();
        else if (key == "database")
            out.database = value;
        else if (key == "user")
            out.user = value;
        else if (key == "password_file")
            out.passwordFile = value;
        else if (key == "password") {
            error = QStringLiteral("The data-link file %1 holds a password: keep it in a password_file "
                                   "that only you can read").arg(file);
            return false;
        }
    }
    if (out.database.isEmpty()) {
        error = QStringLiteral("The data-link file %1 names no database").arg(file);
        return false;
    }
    if (out.host.isEmpty())
        out.host = QStringLiteral("127.0.0.1");
    return true;
}

} // namespace

bool OpenDataSource(const QString& file, DataSource& out, QString& error)
{
    if (file.contains(QLatin1String(".udl")))
        return ReadDataLinkFile(file, out, error);
    const QFileInfo info(file);
    if (!info.exists() || !info.isFile()) {
        error = QStringLiteral("The database file %1 does not exist").arg(file);
        return false;
    }
    out = DataSource{};
    out.dialect = SqlDialect::SQLite;
    out.file = info.absoluteFilePath();
    return true;
}

QString ReadDataSourcePassword(const DataSource& ds, QString& error)
{
    if (!ds.passwordFile.isEmpty()) {
        QFile f(ds.passwordFile);
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                            QFileDevice::WriteOther;
        if (!f.exists()) {
            error = QStringLiteral("The password file %1 does not exist").arg(ds.passwordFile);
            return {};
        }
        if (f.permissions() & others) {
            error = QStringLiteral("The password file %1 must be readable by its owner only (chmod 600)")
                        .arg(ds.passwordFile);
            return {};
        }
        if (!f.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("Cannot read the password file %1").arg(ds.passwordFile);
            return {};
        }
        return QString::fromUtf8(f.readAll()).trimmed();
    }
    for (const char* name : {"OVU_PGPASSWORD", "PGPASSWORD"}) {
        if (qEnvironmentVariableIsSet(name))
            return qEnvironmentVariable(name);
    }
    return {};
}
