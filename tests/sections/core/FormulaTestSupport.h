#pragma once
// Fakes for the formula parser's tests: tables that never find a row, and a deck of sections.
#include "sections/core/IFormulaContext.h"
#include "sections/core/IFormulaTables.h"

#include <QMap>
#include <vector>

// Tables that exist under any name and hold no row; counts the queries asked.
class NoRowTables : public IFormulaTables
{
public:
    QString FindTable(Database, const QString& name) override { return name; }
    RowResult FirstRow(Database, const QString& sql, const QVariantList& values, QVariantList&) override
    {
        ++queries;
        lastSql = sql;
        lastValues = values;
        return RowResult::NoRow;
    }

    int queries = 0;
    QString lastSql;
    QVariantList lastValues;
};

// One section of a fake deck; its neighbours are the other sections of the same deck.
class FakeSection : public IFormulaContext
{
public:
    int GetKind() const override { return kind; }
    const IFormulaContext* FindNextOnDeck(int n) const override { return At(index + n); }
    const IFormulaContext* FindPrevOnDeck(int n) const override { return At(index - n); }
    int GetAccessoryValue(int accessory) const override { return accessories.value(accessory, -1); }
    bool IsLevelEnd() const override { return levelEnd; }
    bool IsModuleEnd() const override { return moduleEnd; }
    bool IsModuleStart() const override { return moduleStart; }
    bool AcceptsInspectionDoor() const override { return inspectionDoor; }
    bool HasInspectionAccess(int side) const override { return access[side == 1 ? 1 : 0]; }
    int HasPanelDivision(int type) const override { return division[type == 2 ? 1 : 0]; }
    double GetStoredLength() const override { return storedLength; }
    double GetLength() const override { return length; }
    bool IsFanEnd() const override { return fanEnd; }
    bool IsUnitVertical() const override { return unitVertical; }
    double GetPanelClearance() const override { return clearance; }

    int kind = 7;
    QMap<int, int> accessories;
    bool levelEnd = false, moduleEnd = false, moduleStart = false, inspectionDoor = true;
    bool access[2] = {false, false};
    int division[2] = {0, 0};   // types 1 and 2
    double storedLength = 600.0, length = 600.0, clearance = 40.0;
    bool fanEnd = false, unitVertical = false;

    std::vector<FakeSection>* deck = nullptr;
    int index = 0;

private:
    const IFormulaContext* At(int i) const
    {
        return deck && i >= 0 && i < static_cast<int>(deck->size()) ? &(*deck)[i] : nullptr;
    }
};

// A deck of sections of the given kinds, linked to each other.
inline std::vector<FakeSection> MakeDeck(std::initializer_list<int> kinds)
{
    std::vector<FakeSection> deck(kinds.size());
    int i = 0;
    for (int k : kinds) {
        deck[i].kind = k;
        deck[i].index = i;
        ++i;
    }
    return deck;
}

inline void Link(std::vector<FakeSection>& deck)
{
    for (FakeSection& s : deck)
        s.deck = &deck;
}
