#include "sections/coils/CoilSectionRow.h"

namespace {

// Reads the visited columns, noting the first one the row does not hold.
class CheckedReader
{
public:
    explicit CheckedReader(const DbQuery& query) : m_query(query) {}
    template <class T>
    void operator()(const char* name, T& field, int = 0)
    {
        const QString column = QString::fromLatin1(name);
        if (m_query.ColumnIndex(column) == 0) {
            if (missing.isEmpty())
                missing = column;
            return;
        }
        RowBinding::Read(m_query.Value(column), field);
    }
    QString missing;

private:
    const DbQuery& m_query;
};

} // namespace

bool CoilSectionRow::Read(const DbQuery& query, QString& error)
{
    CheckedReader reader(query);
    Fields(*this, reader);
    if (reader.missing.isEmpty())
        return true;
    error = QStringLiteral("the coil row has no column %1").arg(reader.missing);
    return false;
}

QStringList CoilSectionRow::Columns()
{
    const CoilSectionRow blank;
    RowBinding::NameCollector names;
    Fields(blank, names);
    return names.names;
}

QVariantList CoilSectionRow::Values() const
{
    RowBinding::ValueCollector values;
    Fields(*this, values);
    return values.values;
}
