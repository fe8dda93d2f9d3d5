// Evaluates arbitrary text as a catalogue formula: once as it stands and once through the
// variable substitution. No database is needed (every table exists and holds no row), and a
// small deck of sections serves as context, so that every function of the grammar is reachable.
// Aborts when an invariant of the parser breaks: a stop position outside the text, or a stop
// position without the error state.
#include "sections/core/CFormulaParser.h"
#include "sections/core/FormulaVariables.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

class NoRowTables : public IFormulaTables
{
public:
    QString FindTable(Database, const QString& name) override { return name.size() % 2 ? name : QString(); }
    RowResult FirstRow(Database, const QString&, const QVariantList&, QVariantList&) override
    {
        return RowResult::NoRow;
    }
};

class DeckSection : public IFormulaContext
{
public:
    DeckSection(const std::vector<DeckSection>& deck, int index, int kind) : m_deck(deck), m_index(index), m_kind(kind) {}

    int GetKind() const override { return m_kind; }
    const IFormulaContext* FindNextOnDeck(int n) const override { return At(m_index + n); }
    const IFormulaContext* FindPrevOnDeck(int n) const override { return At(m_index - n); }
    int GetAccessoryValue(int accessory) const override { return accessory == 26 ? 63 : -1; }
    bool IsLevelEnd() const override { return m_index == 4; }
    bool IsModuleEnd() const override { return m_index % 2 == 0; }
    bool IsModuleStart() const override { return m_index % 2 == 1; }
    bool AcceptsInspectionDoor() const override { return m_kind != 17; }
    bool HasInspectionAccess(int side) const override { return (m_index + side) % 2 == 0; }
    int HasPanelDivision(int type) const override { return (m_index + type) % 3; }
    double GetStoredLength() const override { return m_index * 15.0; }
    double GetLength() const override { return m_index * 30.0; }
    bool IsFanEnd() const override { return m_kind == 21; }
    bool IsUnitVertical() const override { return false; }
    double GetPanelClearance() const override { return 40.0; }

private:
    const IFormulaContext* At(int i) const
    {
        return i >= 0 && i < static_cast<int>(m_deck.size()) ? &m_deck[i] : nullptr;
    }

    const std::vector<DeckSection>& m_deck;
    int m_index;
    int m_kind;
};

class Variables : public IFormulaVariables
{
public:
    std::optional<double> GetFormulaVariable(const QString& name) const override
    {
        if (name.isEmpty())
            return std::nullopt;
        return name.size() * 0.3 - 1.0;
    }
    std::optional<QString> GetTextVariable(const QString& name) const override
    {
        if (name.size() % 3 == 0)
            return std::nullopt;
        return name.size() % 3 == 1 ? QStringLiteral("2.5") : QStringLiteral("O'RING \"1\"");
    }
};

// Fills `deck` in place: its sections keep a reference to it.
void FillDeck(std::vector<DeckSection>& deck)
{
    const int kinds[] = {6, 3, 21, 17, 25};
    deck.reserve(std::size(kinds));
    for (int i = 0; i < static_cast<int>(std::size(kinds)); ++i)
        deck.emplace_back(deck, i, kinds[i]);
}

void Check(const CFormulaParser& parser, quint16 position, const QString& formula)
{
    if (position > formula.size() + 1 || (position != 0 && !parser.HasError()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static NoRowTables tables;
    static std::vector<DeckSection> deck;
    if (deck.empty())
        FillDeck(deck);
    static const Variables variables;

    const QString formula = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CFormulaParser parser(tables);
    parser.SetContext(&deck[static_cast<size_t>(size % deck.size())]);
    quint16 position = 0;
    QString text;
    parser.Calculation(formula, position, text, {QStringLiteral("1.5"), QStringLiteral("A'B")});
    Check(parser, position, formula);

    const FormulaText substituted = SubstituteFormulaVariables(formula, variables);
    parser.Evaluate(substituted);
    Check(parser, parser.ErrorPosition(), substituted.text);
    return 0;
}
