#include "sections/coils/CoilSectionRow.h"

namespace {

// Reads the visited columns by position, noting the first one the row does not hold.
class CheckedReader
{
public:
    CheckedReader(const DbQuery& query, const QStringList& names) : m_query(query), m_columns(query, names) {}
    template <class T>
    void operator()(const char* name, T& field, int = 0)
    {
        const int position = m_columns.Next();
        if (position == 0) {
            if (missing.isEmpty())
                missing = QString::fromLatin1(name);
            return;
        }
        RowBinding::Read(m_query.Value(position), field);
    }
    QString missing;

private:
    const DbQuery& m_query;
    RowBinding::Reader m_columns;   // only its positions, in the visit's order
};

} // namespace

bool CoilSectionRow::Read(const DbQuery& query, QString& error)
{
    static const QStringList names = Columns();
    CheckedReader reader(query, names);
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
