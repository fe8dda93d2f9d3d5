// Catalogue formulas: 10,000 formulas of the shapes the sections price with (sheet-metal sizes,
// accessory conditions, neighbour tests, price look-ups), each through the variable substitution
// and the parser, as one section after another is priced.
#include "data/CDatabases.h"
#include "data/DemoArchive.h"
#include "sections/core/CFormulaDbTables.h"
#include "sections/core/CFormulaParser.h"
#include "sections/core/FormulaVariables.h"

#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Not a multiple of twelve: 10,000 = 833 * 12 + 4, so the first four shapes occur 834 times and
// the others 833 times.
constexpr int kFormulas = 10000;

// The count of twelve is also written out as a literal in FirstError, in EvaluateAll and in the
// choice of the look-up formulas, so adding or removing a shape means changing those places too.
const char* const kShapes[] = {
    "=(@BASE@+2*@PIEGA@)*(@ALT@+40)/1000000",
    "=IF(@ACC21@=3;1;0)*@LEN@/1000",
    "=MAX(@BASE@;@ALT@)/1000*2+0.5",
    "=ISBATTERIA(1)*(@ALT@-80)",
    "=IsIspezione(0) & @ACC51@#650 & ISULTIMA(1)",
    "=(@BASE@*@ALT@/1000000)^0.5*SQR(@LEN@)",
    "=INT(@LEN@/300)+1",
    "=SECTTYPE(1)=21 | TIPOSECT(-1)=3",
    "=@NPANNELLI@*@SPESSLAM@*2.7",
    "=(@BASELAM@-2*@PIEGA@)*(@ALTLAM@-2*@PIEGA@)*@SPLAM@*7.85/1000000",
    "=IF(ISPRIMA(1);@ALETTAOMEGA@;0)+@PROF@*2",
    "=@LEN@>600 & @ONTOP@=0",
};

// The numbers of a section of a medium unit; they change a little from section to section.
class SectionVariables : public IFormulaVariables
{
public:
    // The keys are stored in upper case and the name is raised to match, so case does not matter.
    // A name not in the table gives no value rather than zero.
    std::optional<double> GetFormulaVariable(const QString& name) const override
    {
        const auto it = m_values.constFind(name.toUpper());
        if (it == m_values.constEnd())
            return std::nullopt;
        // The same offset goes onto every variable, flags and counts included: at offset 1, BASE
        // is 1201, PIEGA 1.75 and ACC21 4, so the test for ACC21 = 3 holds only at offset 0.
        return *it + m_offset;
    }
    // Any text variable yields the section's code, whatever its name; the code is empty until
    // SetSection has run.
    std::optional<QString> GetTextVariable(const QString&) const override { return m_code; }

    // Sets the state that both getters read, so it has to run before a section's formulas are
    // substituted. Section 833 gets offset 833 % 7 = 0 and code BENCH-33.
    void SetSection(int i)
    {
        m_offset = i % 7;
        m_code = QStringLiteral("BENCH-%1").arg(i % 50);
    }

private:
    QHash<QString, double> m_values{
        {"BASE", 1200}, {"ALT", 900}, {"LEN", 600}, {"PIEGA", 0.75}, {"ACC21", 3}, {"ACC51", 650},
        {"NPANNELLI", 6}, {"SPESSLAM", 1.5}, {"BASELAM", 538.5}, {"ALTLAM", 338.5}, {"SPLAM", 1.5},
        {"ALETTAOMEGA", 40}, {"PROF", 50}, {"ONTOP", 0}, {"QTA", 2}};
    double m_offset = 0;
    QString m_code;
};

// Gives the parser the tables its constructor asks for without a database behind them; none of the
// twelve shapes names a table.
class NoRowTables : public IFormulaTables
{
public:
    QString FindTable(Database, const QString& name) override { return name; }
    RowResult FirstRow(Database, const QString&, const QVariantList&, QVariantList&) override { return RowResult::NoRow; }
};

// A deck of five sections: mixing box, coil, the section priced (a fan), humidifier, filter.
class Section : public IFormulaContext
{
public:
    Section(const std::vector<Section>& deck, int index, int kind) : m_deck(deck), m_index(index), m_kind(kind) {}
    int GetKind() const override { return m_kind; }
    // Steps are relative and may be negative: from index 2, a step of -1 gives index 1, and a step
    // of 3 gives null.
    const IFormulaContext* FindNextOnDeck(int n) const override { return At(m_index + n); }
    const IFormulaContext* FindPrevOnDeck(int n) const override { return At(m_index - n); }
    int GetAccessoryValue(int) const override { return -1; }
    bool IsLevelEnd() const override { return m_index == 4; }
    bool IsModuleEnd() const override { return m_index == 2; }
    bool IsModuleStart() const override { return m_index == 0; }
    bool AcceptsInspectionDoor() const override { return true; }
    bool HasInspectionAccess(int side) const override { return side == 1; }
    int HasPanelDivision(int) const override { return 1; }
    double GetStoredLength() const override { return 600; }
    double GetLength() const override { return 600; }
    bool IsFanEnd() const override { return false; }
    bool IsUnitVertical() const override { return false; }
    double GetPanelClearance() const override { return 40; }

private:
    // The bound 5 is the deck size set in FillDeck, not the vector's current size, so neighbours
    // may be asked for only once the deck is full.
    const IFormulaContext* At(int i) const { return i >= 0 && i < 5 ? &m_deck[i] : nullptr; }
    // Refers to the vector that holds this very section, so that vector must stay in place for as
    // long as its sections are used.
    const std::vector<Section>& m_deck;
    int m_index;
    int m_kind;
};

void FillDeck(std::vector<Section>& deck)
{
    const int kinds[] = {6, 3, 21, 17, 9};
    // Room for all five up front keeps the elements from moving while the deck is filled.
    deck.reserve(5);
    for (int i = 0; i < 5; ++i)
        deck.emplace_back(deck, i, kinds[i]);
}

// Empty when every formula evaluates without error, else the first error found.
QString FirstError(CFormulaParser& parser, SectionVariables& variables, const std::vector<QString>& formulas)
{
    // The formulas repeat with a period of twelve, so the first twelve cover every shape once, at
    // offset 0 only.
    for (int i = 0; i < 12 && i < static_cast<int>(formulas.size()); ++i) {
        variables.SetSection(0);
        parser.Evaluate(SubstituteFormulaVariables(formulas[i], variables));
        if (parser.HasError())
            return formulas[i] + QStringLiteral(": ") + parser.ErrorText();
    }
    return {};
}

double EvaluateAll(CFormulaParser& parser, SectionVariables& variables, const std::vector<QString>& formulas)
{
    double sum = 0;
    for (int i = 0; i < static_cast<int>(formulas.size()); ++i) {
        // Twelve consecutive formulas share one section's values; the last index, 9999, belongs to
        // section 833.
        variables.SetSection(i / 12);
        sum += parser.Evaluate(SubstituteFormulaVariables(formulas[i], variables));
    }
    // Returning the sum gives the caller a result to keep, so the evaluations cannot be dropped as
    // unused.
    return sum;
}

void BM_CatalogueFormulas(benchmark::State& state)
{
    std::vector<QString> formulas;
    for (int i = 0; i < kFormulas; ++i)
        formulas.push_back(QString::fromLatin1(kShapes[i % std::size(kShapes)]));
    std::vector<Section> deck;
    FillDeck(deck);
    NoRowTables tables;
    CFormulaParser parser(tables);
    // Index 2 is the middle of the deck, with two neighbours on either side. The pointer is taken
    // after filling, since a growing vector could invalidate it.
    parser.SetContext(&deck[2]);
    SectionVariables variables;
    // Checked before the timed loop, so a formula that fails stops the benchmark instead of being
    // timed as if it had worked.
    if (const QString wrong = FirstError(parser, variables, formulas); !wrong.isEmpty()) {
        state.SkipWithError(qPrintable(wrong));
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateAll(parser, variables, formulas));
    // Lets the library report formulas per second, not just the time of a whole pass.
    state.SetItemsProcessed(state.iterations() * kFormulas);
}
BENCHMARK(BM_CatalogueFormulas)->Unit(benchmark::kMillisecond);

// One formula in twelve is a price look-up; a section's look-ups repeat the same code.
void BM_CatalogueFormulasWithPriceLookups(benchmark::State& state)
{
    // Declared before the databases, so it is destroyed after them and the directory outlives the
    // objects that use its files.
    QTemporaryDir dir;
    QString error;
    CDatabases databases;
    QString failed;
    if (!DemoArchive::Install(QStringLiteral(OVU_ARCHIVE_DIR), dir.path(), true, error)
        || !databases.OpenArchive(dir.path(), failed, error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    databases.m_dbPrezzi.BeginTransaction();
    // The codes must match those SetSection produces (i % 50), or the look-ups would find no row.
    // BENCH-32, for example, is stored with price 42.
    for (int i = 0; i < 50; ++i)
        databases.m_dbPrezzi.ExecuteSQL("INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO) VALUES (?, ?, ?)",
                                        {QStringLiteral("BENCH-%1").arg(i), QStringLiteral("Bench %1").arg(i), 10 + i});
    databases.m_dbPrezzi.CommitTransaction();
    std::vector<QString> formulas;
    // The look-up takes the place of the twelfth shape, so the total stays at 10,000 and the
    // result compares with the benchmark above. There are 833 look-ups over 50 codes, so each code
    // comes up 16 or 17 times per pass.
    for (int i = 0; i < kFormulas; ++i)
        formulas.push_back(i % 12 == 11 ? QStringLiteral("=PRTABLE(PREZZI;CODINTERNO='?CODE?';4;3)*@QTA@")
                                        : QString::fromLatin1(kShapes[i % std::size(kShapes)]));
    std::vector<Section> deck;
    FillDeck(deck);
    CFormulaDbTables tables(databases);
    CFormulaParser parser(tables);
    parser.SetContext(&deck[2]);
    SectionVariables variables;
    if (const QString wrong = FirstError(parser, variables, formulas); !wrong.isEmpty()) {
        state.SkipWithError(qPrintable(wrong));
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateAll(parser, variables, formulas));
    state.SetItemsProcessed(state.iterations() * kFormulas);
    // Closes the files while the temporary directory still exists; it is removed when the function
    // returns.
    databases.CloseAll();
}
BENCHMARK(BM_CatalogueFormulasWithPriceLookups)->Unit(benchmark::kMillisecond);

} // namespace
