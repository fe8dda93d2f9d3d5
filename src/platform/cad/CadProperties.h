#pragma once
// The named settings of a graphic or of a drawing ("PenColor", "$DIMTXT", "Info", "IDSECTION"):
// an ordered list of name and value, names compared without regard to case as the drawing
// programs do. A plain value.
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

class CadProperties
{
public:
    std::optional<QVariant> Item(const QString& name) const;   // none when the name is absent
    QVariant Value(const QString& name, const QVariant& fallback = QVariant()) const;
    QString Text(const QString& name) const;
    bool Has(const QString& name) const { return Find(name) >= 0; }
    // Sets the value, adding the name at the end when the list lacks it.
    void Set(const QString& name, const QVariant& value);
    // Sets the value only when the list already holds the name; false when it does not.
    bool SetExisting(const QString& name, const QVariant& value);
    void Remove(const QString& name);

    int Count() const { return static_cast<int>(m_items.size()); }
    const std::pair<QString, QVariant>& At(int index) const { return m_items[static_cast<size_t>(index)]; }

    bool operator==(const CadProperties&) const = default;

private:
    int Find(const QString& name) const;

    std::vector<std::pair<QString, QVariant>> m_items;
};
