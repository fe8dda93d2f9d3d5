#pragma once
// What the unit property list shows, all read-only: the unit group (customer and price) and
// the groups refilled for each unit after it (the unit's modules with their lengths, then the
// Ecodesign values when the unit has them). The list rebuilds on Changed. UI thread only.
#include <QObject>
#include <QString>
#include <vector>

class CUnitPropertiesModel : public QObject
{
    Q_OBJECT
public:
    struct Property
    {
        QString name;
        QString value;
        int data = 0;      // the module index, or the running number of an Ecodesign value
    };

    struct Group
    {
        QString name;
        std::vector<Property> items;
    };

    using QObject::QObject;

    // The values of the unit group: the customer of the offer and the formatted price.
    void SetUnitValues(const QString& customer, const QString& price);
    // Replaces every group after the unit group (modules first, then Ecodesign, when present).
    void SetGroups(std::vector<Group> groups);

    const QString& Customer() const { return m_strCustomer; }
    const QString& Price() const { return m_strPrice; }
    const std::vector<Group>& Groups() const { return m_groups; }

signals:
    void Changed();

private:
    QString m_strCustomer;
    QString m_strPrice;
    std::vector<Group> m_groups;
};
