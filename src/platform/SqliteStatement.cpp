#include "platform/SqliteStatement.h"

#include "platform/SqliteHandle.h"

#include <QByteArray>
#include <QDateTime>
#include <QSqlField>

#include <sqlite3.h>

namespace {

// NULL as the driver takes it: no value, or a null text, blob or date.
bool IsNullValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isNull();
    case QMetaType::QByteArray:
        return value.toByteArray().isNull();
    case QMetaType::QDateTime:
        return !value.toDateTime().isValid();
    default:
        return false;
    }
}

int BindText(sqlite3_stmt* statement, int position, const QString& text)
{
    return sqlite3_bind_text16(statement, position, text.utf16(), static_cast<int>(text.size() * sizeof(QChar)),
                               SQLITE_TRANSIENT);
}

int BindValue(sqlite3_stmt* statement, int position, const QVariant& value)
{
    if (IsNullValue(value))
        return sqlite3_bind_null(statement, position);
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(statement, position, bytes.constData(), static_cast<int>(bytes.size()),
                                 SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(statement, position, value.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, position, value.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, position, value.toLongLong());
    case QMetaType::QDateTime:
        return BindText(statement, position, value.toDateTime().toString(Qt::ISODateWithMs));
    default:
        return BindText(statement, position, value.toString());
    }
}

} // namespace

void SqliteStatement::ConfigureLibrary()
{
    // Refused (SQLITE_MISUSE) once the library runs, which only keeps the statistics on.
    static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(configured);
}

std::shared_ptr<SqliteStatement> SqliteStatement::Prepare(const QSqlDatabase& db, const QString& text, QString& error)
{
    sqlite3* handle = SqliteHandle::Of(db);
    if (!handle) {
        error = QStringLiteral("not an open SQLite connection");
        return nullptr;
    }
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare16_v2(handle, text.utf16(), static_cast<int>(text.size() * sizeof(QChar)),
                                        &statement, nullptr);
    if (rc != SQLITE_OK || !statement) {
        error = QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_finalize(statement);
        return nullptr;
    }
    return std::shared_ptr<SqliteStatement>(new SqliteStatement(statement));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_statement); }

bool SqliteStatement::Run(const QVariantList& values, QString& error)
{
    Finish();
    if (!Bind(values, error))
        return false;
    m_active = true;
    return Step(error);
}

bool SqliteStatement::Bind(const QVariantList& values, QString& error)
{
    sqlite3_clear_bindings(m_statement);
    const int expected = sqlite3_bind_parameter_count(m_statement);
    if (values.size() != expected) {
        error = QStringLiteral("Parameter count mismatch");
        return false;
    }
    for (int i = 0; i < expected; ++i) {
        if (BindValue(m_statement, i + 1, values[i]) != SQLITE_OK) {
            error = Message();
            return false;
        }
    }
    return true;
}

bool SqliteStatement::Step(QString& error)
{
    const int rc = sqlite3_step(m_statement);
    m_onRow = rc == SQLITE_ROW;
    if (m_onRow || rc == SQLITE_DONE)
        return true;
    error = Message();
    Finish();
    return false;
}

bool SqliteStatement::Next(QString& error)
{
    if (!m_onRow)
        return false;
    return Step(error) && m_onRow;
}

void SqliteStatement::Finish()
{
    sqlite3_reset(m_statement);
    m_active = false;
    m_onRow = false;
}

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(m_statement); }

QVariant SqliteStatement::Value(int index) const
{
    if (!m_onRow || index < 0 || index >= ColumnCount())
        return {};
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(m_statement, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, index));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, index)),
                          sqlite3_column_bytes(m_statement, index));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default: {
        // Read as UTF-8, the databases' own encoding: SQLite would otherwise convert each text
        // to UTF-16 in a buffer of its own before Qt copied it again.
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
        return QString::fromUtf8(chars, sqlite3_column_bytes(m_statement, index));
    }
    }
}

QSqlRecord SqliteStatement::Record() const
{
    QSqlRecord record;
    const int count = ColumnCount();
    for (int i = 0; i < count; ++i) {
        const auto* name = static_cast<const QChar*>(sqlite3_column_name16(m_statement, i));
        record.append(QSqlField(QString(name).remove(QLatin1Char('"'))));
    }
    return record;
}

QString SqliteStatement::Message() const
{
    return QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
}
