#include "app/LanguageTextsModel.h"

#include "app/LanguageTables.h"

namespace {

const QString kItaliano = QStringLiteral("Italiano");
const QString kEnglish = QStringLiteral("English");

bool IsFixedLanguage(const QString& language)
{
    return language.compare(kItaliano, Qt::CaseInsensitive) == 0 ||
           language.compare(kEnglish, Qt::CaseInsensitive) == 0;
}

} // namespace

LanguageTextsModel::LanguageTextsModel(CDBCmdBase& session, QObject* parent)
    : QAbstractTableModel(parent), m_session(session)
{
}

bool LanguageTextsModel::Load(const QString& language)
{
    QStringList names{kItaliano, kEnglish};
    if (!IsFixedLanguage(language))
        names << language;
    QStringList tables;
    for (const QString& name : names) {
        const QString table = LanguageTables::QuotedTable(m_session, name);
        if (table.isEmpty())
            return false;
        tables << table;
    }
    std::vector<Row> rows;
    if (!ReadRows(tables, rows))
        return false;
    beginResetModel();
    m_language = language;
    m_names = names;
    m_tables = tables;
    m_rows.swap(rows);
    endResetModel();
    return true;
}

// The first table is the Italian one: every other table joins it by id.
bool LanguageTextsModel::ReadRows(const QStringList& tables, std::vector<Row>& rows) const
{
    QString columns = QStringLiteral("t0.IDGRUPPO, t0.IDDESCR");
    QString from = tables.first() + QStringLiteral(" t0");
    for (int i = 0; i < tables.size(); ++i) {
        columns += QStringLiteral(", t%1.DESCR").arg(i);
        if (i > 0)
            from += QStringLiteral(" LEFT JOIN %1 t%2 ON t0.IDDESCR = t%2.IDDESCR").arg(tables.at(i)).arg(i);
    }
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE t0.IDDESCR < 100000 ORDER BY t0.IDGRUPPO, t0.IDDESCR")
                            .arg(columns, from);
    DbQuery query;
    if (!m_session.OpenQuery(query, sql))
        return false;
    for (; !query.IsEOF(); query.MoveNext()) {
        Row row{query.GetInt(1), query.GetInt(2), {}};
        for (int i = 0; i < tables.size(); ++i)
            row.texts << query.GetString(3 + i);
        rows.push_back(std::move(row));
    }
    return true;
}

QModelIndex LanguageTextsModel::Find(const QString& text, const QModelIndex& after) const
{
    const int columns = TextColumnCount();
    const int cells = static_cast<int>(m_rows.size()) * columns;
    if (text.isEmpty() || cells == 0)
        return QModelIndex();
    int start = -1;
    if (after.isValid() && after.column() >= ColItaliano)
        start = after.row() * columns + (after.column() - ColItaliano);
    else if (after.isValid())
        start = after.row() * columns - 1;
    for (int step = 1; step <= cells; ++step) {
        const int cell = (start + step + cells) % cells;
        const Row& row = m_rows[static_cast<size_t>(cell / columns)];
        if (row.texts.at(cell % columns).contains(text, Qt::CaseInsensitive))
            return index(cell / columns, ColItaliano + cell % columns);
    }
    return QModelIndex();
}

int LanguageTextsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int LanguageTextsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColItaliano + TextColumnCount();
}

QVariant LanguageTextsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const Row& row = m_rows[static_cast<size_t>(index.row())];
    switch (index.column()) {
    case ColGroup: return row.group;
    case ColId: return row.id;
    default: return row.texts.value(index.column() - ColItaliano);
    }
}

QVariant LanguageTextsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColGroup: return QStringLiteral("IDGRUPPO");
    case ColId: return QStringLiteral("IDDESCR");
    default: return m_names.value(section - ColItaliano);
    }
}

Qt::ItemFlags LanguageTextsModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    return index.isValid() && index.column() >= ColItaliano ? base | Qt::ItemIsEditable : base;
}

bool LanguageTextsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() < ColItaliano)
        return false;
    Row& row = m_rows[static_cast<size_t>(index.row())];
    const int textColumn = index.column() - ColItaliano;
    const QString text = value.toString();
    if (text == row.texts.at(textColumn))
        return true;
    if (!Store(row, textColumn, text))
        return false;
    row.texts[textColumn] = text;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

// One statement, so it stands alone: the row of the id is updated, or added with the Italian
// group when the language lacks it. A cleared cell stores an empty text (the column holds no NULL).
bool LanguageTextsModel::Store(const Row& row, int textColumn, const QString& text)
{
    const QString sql = QStringLiteral("INSERT INTO %1 (IDGRUPPO, IDDESCR, DESCR) VALUES (?, ?, ?) "
                                       "ON CONFLICT (IDDESCR) DO UPDATE SET DESCR = excluded.DESCR")
                            .arg(m_tables.at(textColumn));
    return m_session.ExecuteSQL(sql, {row.group, row.id, text});
}
