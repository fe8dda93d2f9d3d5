#pragma once
// Evaluates the catalogue formulas of the sections: arithmetic with the program's own precedence
// rules, comparisons and logic giving 1 or 0, mathematical functions, look-ups in the price list
// and the catalogue (PRTABLE, DBTABLE, TMTABLE, GETSEZDATO), and tests on the section being
// priced and its neighbours (ISBATTERIA, ISLAST, ISPEZ, ISOMEGA, SECTTYPE, ...).
//
// A formula yields one double. Whatever goes wrong (division by zero, a root of a negative
// number, an unknown name, a ")" missing inside the text, text that cannot be parsed, a look-up that finds no
// row, a degenerate labour-time table, a result that is not a finite number) leaves the parser
// in an error state: the value the evaluation computed is still returned (1/0 gives 1, a missing
// price row -999), but HasError() holds and ErrorText() says why, so that the caller can mark
// its price invalid and log the section and the formula. Of several errors the first is kept.
// Forms the program always accepted ("(1+2" gives 3, "1.2.3" 1.2, "1 2" 1, blanks 0) are no
// errors: they give that value with a warning in the log (WarningText()).
//
// A section evaluates one of its catalogue texts so:
//     const FormulaText f = SubstituteFormulaVariables(text, variables);   // its IFormulaVariables
//     if (!f.IsComplete())
//         ShowError(f.unclosedError);
//     g_FormulaParser.SetContext(section);                                 // its IFormulaContext
//     const double v = g_FormulaParser.Evaluate(f);
//     if (g_FormulaParser.HasError())
//         ... the price built on v is invalid; log the section, the text and ErrorText() ...
//
// The program has one long-lived parser, g_FormulaParser, on the read-only sessions; IF, MAX and
// TMTABLE evaluate their arguments with short-lived parsers of their own. The section context
// and the tables are borrowed. Not thread-safe: one thread; an evaluation inside another
// (a section test reading a neighbour's formulas) runs under a Nesting.
#include "sections/core/FormulaVariables.h"
#include "sections/core/IFormulaContext.h"
#include "sections/core/IFormulaTables.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class CFormulaParser
{
public:
    // The longest formula accepted: the scanner's position is a 1-based unsigned 16-bit count.
    static constexpr int kMaxLength = 65534;
    // How deeply parentheses, functions and comparison chains may nest.
    static constexpr int kMaxDepth = 200;

    explicit CFormulaParser(IFormulaTables& tables);
    virtual ~CFormulaParser() = default;
    CFormulaParser(const CFormulaParser&) = delete;
    CFormulaParser& operator=(const CFormulaParser&) = delete;

    // Evaluates `formula` (trimmed; no leading "=" expected). `texts` are the values of the "?"
    // placeholders that the variable substitution left in the text, in order. `errorPosition`
    // is 0 when the whole text was parsed, else the 1-based position where parsing stopped;
    // `errorText` is empty, or says what went wrong ("Error an Position %d gefunden...!" when
    // parsing stopped early).
    double Calculation(const QString& formula, quint16& errorPosition, QString& errorText,
                       const QStringList& texts = {});
    // Evaluates a formula after its variables were replaced: a leading "=" is dropped; a formula
    // whose variable marks are not closed gives -999 and the error state without being parsed;
    // variables no one answered put the parser in the error state.
    double Evaluate(const FormulaText& formula);

    // Of the last evaluation.
    bool HasError() const { return m_hasError; }
    const QString& ErrorText() const { return m_resultText; }
    quint16 ErrorPosition() const { return m_errorPosition; }
    // A form read leniently ("(1+2" without its ")", "1.2.3", "1 2", only blanks): empty when
    // none; the value is what the form reads as, no error is raised, and the log gets a warning.
    const QString& WarningText() const { return m_warning; }

    // The section the section tests look at; null when none was given (they then report an error).
    void SetContext(const IFormulaContext* context) { m_context = context; }
    const IFormulaContext* Context() const { return m_context; }

    // Set by PRTABLE: the text column of the row found, and for the table "PREZZI" its price id.
    const QString& LastDescription() const { return m_lastDescription; }
    int LastPriceId() const { return m_lastPriceId; }

    // An evaluation inside another: a section test of the outer formula (ISOMEGA asking a
    // neighbour whether it brings a divider) makes the neighbour evaluate its own formulas on
    // the same parser. While a Nesting made inside a parse lives, the inner evaluation has the
    // parser to itself; when it ends, the outer one's text, position, context, errors and
    // look-up results are as they were, and its parse goes on. Made outside a parse it keeps
    // nothing.
    class Nesting
    {
    public:
        explicit Nesting(CFormulaParser& parser);
        ~Nesting();
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        struct State;
        CFormulaParser& m_parser;
        std::unique_ptr<State> m_outer;   // null outside a parse
    };

private:
    struct Argument { QString text; qsizetype start = 0; };   // start: 0-based offset in the formula
    using Arguments = QList<Argument>;
    // How a list function's text splits: at the ";" outside nested parentheses, or at every ";".
    enum class ArgumentFields { OutsideParentheses, EverySemicolon };

    void NextChar();
    double ParseExpression();
    double ParseTerm();
    double ParsePower();
    double ParseSignedFactor();
    double ParseFactor();
    double ParseNumber();
    double ParsePlaceholder();
    double ParseFunction(int code);
    bool Enter();
    void Leave() { --m_depth; }

    int MatchFunction() const;
    bool TakeArguments(const char* function, int minimum, Arguments& out,
                       ArgumentFields fields = ArgumentFields::OutsideParentheses);
    Arguments ListArguments(qsizetype open, qsizetype close) const;
    Arguments TableFields(qsizetype open, qsizetype close) const;
    int PlaceholdersBefore(qsizetype offset) const;
    QStringList TextsOf(const Argument& argument) const;
    QString Expanded(const Argument& argument) const;
    double Nested(const Argument& argument, const char* function);
    double LeadingNumber(const Argument& argument, const char* function);
    QString BindCondition(const Argument& condition, QVariantList& values);

    double MathFunction(int code, double a);
    double SectionTest(int code, double a);
    double TableLookup(const Arguments& args);
    double DbTableLookup(const Arguments& args);
    double TimeTable(const Arguments& args);
    double SectionData(const Arguments& args);
    double IsOmega(double a);
    double IsIspezione(double a);
    bool CachedRow(IFormulaTables::Database database, const Arguments& args, const char* function,
                   QVariantList& row);
    const IFormulaContext* Neighbour(int n) const;

    void Raise(const QString& text);
    void Warn(const QString& text);
    void ResetErrors();

    IFormulaTables& m_tables;
    const IFormulaContext* m_context = nullptr;

    QString m_text;                   // the trimmed formula being parsed
    QStringList m_texts;              // values of its "?" placeholders
    QList<qsizetype> m_placeholders;  // 0-based offsets of its "?" characters
    quint16 m_nPos = 0;               // 1-based position of the current character
    QChar m_ch;                       // the current character (meaningless at the end)
    bool m_atEnd = true;
    quint16 m_expressionStart = 0;    // where the innermost expression being parsed began
    int m_depth = 0;
    int m_baseDepth = 0;              // depth of the evaluation that built this parser
    bool m_aborted = false;           // nesting too deep: the parse unwinds without consuming
    bool m_parsing = false;           // a Calculation is under way

    QString m_errorText;              // the first error raised while parsing
    QString m_warning;                // the first form read leniently
    bool m_hasError = false;
    quint16 m_errorPosition = 0;
    QString m_resultText;

    QString m_cacheKey;               // database, SQL and values of the last PRTABLE/DBTABLE row found
    QVariantList m_cacheRow;
    QString m_lastDescription;
    int m_lastPriceId = 0;
};

// The program's parser, on the read-only sessions of the application's databases; one per
// thread, so that a worker thread evaluates on its own parser and its own sessions.
extern thread_local CFormulaParser g_FormulaParser;
