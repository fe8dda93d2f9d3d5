/*
 * Evaluates a formula by recursive descent: Calculation sets up the text and its "?" offsets, then
 * ParseExpression, ParseTerm, ParsePower and ParseFactor each take one precedence level and move
 * the shared current character on through NextChar. Functions with argument lists cut their
 * arguments out of the text and evaluate some of them in a separate parser. An error raised does
 * not stop the parse: Raise records it, a substitute value goes on, and Calculation reports at the
 * end. Too deep a nesting aborts it through m_aborted. Section tests read the current context, and
 * price and catalogue look-ups share one cached row.
 */
#include "sections/core/CFormulaParser.h"

#include "platform/DbQuery.h"
#include "platform/NumberUtil.h"
#include "platform/TextFieldReaders.h"
#include "sections/core/PanelDivisionMemo.h"

#include <QLoggingCategory>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <limits>
#include <string>

namespace {

// The codes index kNames, so both lists need the same order. The values up to INT are the
// mathematical functions, which ParseFunction tells from the section tests by comparing with INT.
enum Function {
    ABS = 1, SQR, LN, LOG, EXP, SIN, COS, TAN, INT, PRTABLE, DBTABLE, ISBATTERIA, ISTRATTAMENTO,
    ISFILTER, ISPLENUM, IF, MAX, TIPOSECT, TMTABLE, ISPEZ, ISOMEGA, ISISPEZIONE, GETSEZDATO,
    SECTTYPE, ISBACINELLA, ISLAST, ISULTIMA, ISPRIMA, kFunctionCount
};

// Names by code, tried in this order; a name matches when the text begins with it.
constexpr const char* kNames[kFunctionCount] = {
    "", "ABS", "SQR", "LN", "LOG", "EXP", "SIN", "COS", "TAN", "INT", "PRTABLE", "DBTABLE",
    "ISBATTERIA", "ISTRATTAMENTO", "ISFILTER", "ISPLENUM", "IF", "MAX", "TIPOSECT", "TMTABLE",
    "ISPEZ", "ISOMEGA", "ISISPEZIONE", "GETSEZDATO", "SECTTYPE", "ISBACINELLA", "ISLAST",
    "ISULTIMA", "ISPRIMA"};

const QString kDivisionByZero = QStringLiteral(" (Division durch Null)");
const QString kNoRoot = QStringLiteral(" (keine Wurzel aus neg. Zahl)");

constexpr int kJunctionKind = 25;
constexpr int kSectionMissing = 5555;
constexpr int kNoMixingPlenum = 63;   // value of accessory 26 that makes a kind-6 section no plenum

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool IsLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}
char16_t UpperAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') ? char16_t(u - 'a' + 'A') : u;
}

bool KindIn(const IFormulaContext* s, std::initializer_list<int> kinds)
{
    return s && std::find(kinds.begin(), kinds.end(), s->GetKind()) != kinds.end();
}

bool IsCoil(const IFormulaContext* s) { return KindIn(s, {1, 2, 3, 4, 29}); }

// 1 when the test holds and the sign asks for the test, or fails and the sign asks for its negation.
double Signed(bool test, bool asTest) { return test == asTest ? 1.0 : 0.0; }

// A neighbour index from a formula value, truncated and kept within what a unit can hold.
int ToIndex(double a) { return a >= 1000.0 ? 1000 : static_cast<int>(a); }

QString QuoteIdentifier(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

Q_LOGGING_CATEGORY(lcFormula, "ovu.formula")

} // namespace

CFormulaParser::CFormulaParser(IFormulaTables& tables) : m_tables(tables) {}

// Everything an evaluation changes of its parser but the look-up cache, which holds for any
// evaluation.
struct CFormulaParser::Nesting::State
{
    // Nesting fills this struct by position, so the members must keep the order of its initialiser
    // list.
    const IFormulaContext* context;
    QString text;
    QStringList texts;
    QList<qsizetype> placeholders;
    quint16 nPos;
    QChar ch;
    bool atEnd;
    quint16 expressionStart;
    int depth;
    int baseDepth;
    bool aborted;
    QString errorText;
    QString warning;
    bool hasError;
    quint16 errorPosition;
    QString resultText;
    QString lastDescription;
    int lastPriceId;
};

// Guards code that may start another evaluation on a parser in the middle of one. An idle parser
// has nothing to keep, so nothing is saved and the destructor does nothing.
CFormulaParser::Nesting::Nesting(CFormulaParser& parser) : m_parser(parser)
{
    if (!parser.m_parsing)
        return;
    m_outer = std::make_unique<State>(State{
        parser.m_context, parser.m_text, parser.m_texts, parser.m_placeholders, parser.m_nPos, parser.m_ch,
        parser.m_atEnd, parser.m_expressionStart, parser.m_depth, parser.m_baseDepth, parser.m_aborted,
        parser.m_errorText, parser.m_warning, parser.m_hasError, parser.m_errorPosition, parser.m_resultText,
        parser.m_lastDescription, parser.m_lastPriceId});
    parser.m_parsing = false;
}

CFormulaParser::Nesting::~Nesting()
{
    if (!m_outer)
        return;
    CFormulaParser& p = m_parser;
    State& o = *m_outer;
    p.m_context = o.context;
    p.m_text = std::move(o.text);
    p.m_texts = std::move(o.texts);
    p.m_placeholders = std::move(o.placeholders);
    p.m_nPos = o.nPos;
    p.m_ch = o.ch;
    p.m_atEnd = o.atEnd;
    p.m_expressionStart = o.expressionStart;
    p.m_depth = o.depth;
    p.m_baseDepth = o.baseDepth;
    p.m_aborted = o.aborted;
    p.m_errorText = std::move(o.errorText);
    p.m_warning = std::move(o.warning);
    p.m_hasError = o.hasError;
    p.m_errorPosition = o.errorPosition;
    p.m_resultText = std::move(o.resultText);
    p.m_lastDescription = std::move(o.lastDescription);
    p.m_lastPriceId = o.lastPriceId;
    p.m_parsing = true;
}

void CFormulaParser::ResetErrors()
{
    m_errorText.clear();
    m_warning.clear();
    m_hasError = false;
    m_errorPosition = 0;
    m_resultText.clear();
    m_aborted = false;
}

void CFormulaParser::Raise(const QString& text)
{
    m_hasError = true;
    // The first error says most: a later one is often only its consequence.
    if (!m_aborted && m_errorText.isEmpty())
        m_errorText = text;
}

void CFormulaParser::Warn(const QString& text)
{
    if (m_warning.isEmpty())
        m_warning = text;
}

// The value is returned even when an error was found, so callers have to look at the error as
// well. An empty formula is 0 without error.
double CFormulaParser::Calculation(const QString& formula, quint16& errorPosition, QString& errorText,
                                   const QStringList& texts)
{
    ResetErrors();
    const QString trimmed = formula.trimmed();
    double value = 0.0;
    if (trimmed.isEmpty() && !formula.isEmpty())
        Warn(QStringLiteral(" (a formula of blanks reads as 0)"));
    if (trimmed.size() > kMaxLength) {
        m_hasError = true;
        m_errorPosition = 1;
        m_resultText = QStringLiteral("Formula of %1 characters refused: at most %2 are allowed")
                           .arg(trimmed.size()).arg(kMaxLength);
    } else if (!trimmed.isEmpty()) {
        m_text = trimmed;
        m_texts = texts;
        // Filled in rising order, which the binary search in PlaceholdersBefore relies on.
        m_placeholders.clear();
        for (qsizetype i = m_text.indexOf(QLatin1Char('?')); i >= 0; i = m_text.indexOf(QLatin1Char('?'), i + 1))
            m_placeholders.append(i);
        m_nPos = 0;
        // A nested parser starts at the depth its parent had reached, so the limit covers the
        // whole nest and not each argument by itself.
        m_depth = m_baseDepth;
        m_parsing = true;
        try {
            NextChar();
            value = ParseExpression();
            if (!std::isfinite(value))
                Raise(QStringLiteral(" (the result is not a finite number)"));
            // The parse stops at the first character it cannot use. In "2)3" that is position 2:
            // an error is reported there, yet the value stays 2.
            if (m_atEnd) {
                m_resultText = m_errorText;
            } else {
                m_hasError = true;
                m_errorPosition = m_nPos;
                m_resultText = QStringLiteral("Error an Position %1 gefunden").arg(m_nPos) + m_errorText
                               + QLatin1Char('!');
            }
        } catch (const std::exception& e) {
            value = 0.0;
            m_hasError = true;
            m_errorPosition = 0;
            m_resultText = QStringLiteral("Error in Calculation() weil ") + QString::fromLocal8Bit(e.what()).left(255);
        }
        m_parsing = false;
    }
    if (!m_warning.isEmpty())
        qCWarning(lcFormula).noquote() << "formula" << trimmed << "read leniently:" << m_warning.trimmed();
    errorPosition = m_errorPosition;
    errorText = m_resultText;
    return value;
}

// An incomplete formula yields -999 without any parsing. Problems the formula brings with it are
// added after the calculation and set the error flag, but the computed value is kept.
double CFormulaParser::Evaluate(const FormulaText& formula)
{
    if (!formula.IsComplete()) {
        ResetErrors();
        m_hasError = true;
        m_resultText = formula.unclosedError;
        return -999.0;
    }
    QString body = formula.text;
    if (body.startsWith(QLatin1Char('=')))
        body.remove(0, 1);
    quint16 position = 0;
    QString text;
    const double value = Calculation(body, position, text, formula.texts);
    if (!formula.problems.isEmpty()) {
        m_hasError = true;
        m_resultText += QStringLiteral(" (") + formula.problems.join(QStringLiteral("; ")) + QLatin1Char(')');
    }
    return value;
}

// m_nPos is the 1-based position of m_ch; one past the length means the end, and it never goes
// further. Blanks are skipped, so in "3 + 4" the call moves from position 1 to 3.
void CFormulaParser::NextChar()
{
    const qsizetype length = m_text.size();
    do {
        if (m_nPos <= length)
            ++m_nPos;
        m_atEnd = m_nPos > length;
        m_ch = m_atEnd ? QChar() : m_text.at(m_nPos - 1);
    } while (!m_atEnd && m_ch == QLatin1Char(' '));
}

// Each successful Enter needs one Leave; a refused one has already undone its count, so its caller
// returns without Leave.
bool CFormulaParser::Enter()
{
    if (m_aborted)
        return false;
    if (++m_depth > kMaxDepth) {
        --m_depth;
        // Raised before m_aborted is set, because Raise drops the text once the parse is aborted.
        Raise(QStringLiteral(" (formula nested more than %1 levels deep)").arg(kMaxDepth));
        m_aborted = true;
        return false;
    }
    return true;
}

// The plus and minus signs group from the left, but a comparison or logical sign takes the whole
// rest as its right operand. So "1>2|1" is 1 > (2|1), that is 1 > 1, and gives 0.
double CFormulaParser::ParseExpression()
{
    if (!Enter())
        return 0.0;
    m_expressionStart = m_nPos;
    double v = ParseTerm();
    for (bool more = true; more && !m_atEnd && !m_aborted;) {
        const char16_t op = m_ch.unicode();
        if (op == '+' || op == '-') {
            NextChar();
            const double t = ParseTerm();
            v = op == '+' ? v + t : v - t;
        } else if (op == '<' || op == '>' || op == '&' || op == '|') {
            NextChar();
            const double r = ParseExpression();   // the whole rest is the right operand
            if (op == '<')
                v = v < r ? 1.0 : 0.0;
            else if (op == '>')
                v = v > r ? 1.0 : 0.0;
            else if (op == '&')
                v = (v != 0.0 && r != 0.0) ? 1.0 : 0.0;
            else
                v = (v != 0.0 || r != 0.0) ? 1.0 : 0.0;
        } else {
            more = false;
        }
    }
    Leave();
    return v;
}

// "=" and "#" rank with multiplication and work from left to right: "2*3=6" compares 6 with 6 and
// gives 1, but "2=1+1" is (2=1)+1, which is 0 + 1.
double CFormulaParser::ParseTerm()
{
    double v = ParsePower();
    while (!m_atEnd && !m_aborted) {
        const char16_t op = m_ch.unicode();
        if (op != '*' && op != '/' && op != '#' && op != '=')
            break;
        NextChar();
        const double p = ParsePower();
        if (op == '*')
            v *= p;
        else if (op == '/') {
            if (p == 0.0)
                Raise(kDivisionByZero);   // the left value stays
            else
                v /= p;
        } else if (op == '#')
            v = v != p ? 1.0 : 0.0;
        else
            v = v == p ? 1.0 : 0.0;
    }
    return v;
}

// Powers group from the left, so "2^3^2" is 64, and a leading minus belongs to the base, so "-2^2"
// is 4.
double CFormulaParser::ParsePower()
{
    double v = ParseSignedFactor();
    while (!m_atEnd && !m_aborted && m_ch == QLatin1Char('^')) {
        NextChar();
        const bool negative = !m_atEnd && m_ch == QLatin1Char('-');
        if (negative)
            NextChar();
        const double factor = ParseFactor();
        const double e = negative ? -factor : factor;
        // A base of 0 or less needs a whole exponent beyond 1 in size: "(-2)^3" gives -8, while
        // "0^1" is refused. This test comes first, so "0^-1" reports the root error and "0^-2" the
        // division.
        if (v <= 0.0 && (std::fabs(e) <= 1.0 || e != std::trunc(e)))
            Raise(kNoRoot);           // the base stays
        else if (v == 0.0 && e < 0.0)
            Raise(kDivisionByZero);   // 0 to a negative power: the base stays
        else
            v = std::pow(v, e);
    }
    return v;
}

double CFormulaParser::ParseSignedFactor()
{
    // Takes one minus only. In "--5" the second one finds no operand and reads as 0, then serves
    // as subtraction, so the result is -5.
    if (!m_atEnd && m_ch == QLatin1Char('-')) {
        NextChar();
        return -ParseFactor();
    }
    return ParseFactor();
}

double CFormulaParser::ParseFactor()
{
    if (!Enter())
        return 0.0;
    double v = 0.0;
    // An operand missing ("--5", "5+", "(1+)") reads as 0 and consumes nothing: the program
    // always gave such formulas that value, so a catalogue may rely on it.
    if (m_atEnd) {
        Warn(QStringLiteral(" (operand missing at the end read as 0)"));
    } else if (IsDigit(m_ch) || m_ch == QLatin1Char('.')) {
        v = ParseNumber();
    } else if (m_ch == QLatin1Char('(')) {
        NextChar();
        v = ParseExpression();
        if (!m_atEnd && m_ch == QLatin1Char(')'))
            NextChar();
        else if (m_atEnd)
            Warn(QStringLiteral(" (missing \")\" at the end)"));
        else
            Raise(QStringLiteral(" (missing \")\")"));
    } else if (m_ch == QLatin1Char('?')) {
        v = ParsePlaceholder();
    } else if (const int code = MatchFunction(); code > 0) {
        m_nPos += static_cast<quint16>(qstrlen(kNames[code]) - 1);
        NextChar();
        v = ParseFunction(code);
    } else if (IsLetter(m_ch)) {
        // Reads the whole name for the message only. Nothing is consumed, so the parse stops here
        // and Calculation reports this position.
        qsizetype end = m_nPos - 1;
        while (end < m_text.size() && (IsLetter(m_text.at(end)) || IsDigit(m_text.at(end))))
            ++end;
        Raise(QStringLiteral(" (unknown name \"%1\")").arg(m_text.mid(m_nPos - 1, end - m_nPos + 1)));
    } else if (m_ch != QLatin1Char('+') || m_nPos != m_expressionStart) {
        // A leading "+" reads as 0 + ... as it was meant; elsewhere it is worth a warning.
        Warn(QStringLiteral(" (operand missing at position %1 read as 0)").arg(m_nPos));
    }
    Leave();
    return v;
}

double CFormulaParser::ParseNumber()
{
    const qsizetype first = m_nPos - 1;
    while (!m_atEnd && (IsDigit(m_ch) || m_ch == QLatin1Char('.')))
        NextChar();
    const qsizetype last = m_atEnd ? m_text.size() : m_nPos - 1;
    // Read in place: a formula holds many numbers (every substituted value is one).
    const QStringView scanned = QStringView(m_text).mid(first, last - first).trimmed();
    // The longest valid prefix: digits, at most one ".", more digits; a blank ends it.
    qsizetype n = 0;
    bool dot = false;
    bool digits = false;
    for (; n < scanned.size(); ++n) {
        const QChar c = scanned.at(n);
        if (IsDigit(c))
            digits = true;
        else if (c == QLatin1Char('.') && !dot)
            dot = true;
        else
            break;
    }
    if (!digits) {
        Raise(QStringLiteral(" (malformed number \"%1\")").arg(scanned));
        return 0.0;
    }
    // "1.2.3" reads as 1.2 and "1 2" as 1: catalogues may rely on it, so it is only a warning.
    if (n < scanned.size())
        Warn(QStringLiteral(" (number \"%1\" read as \"%2\")").arg(scanned, scanned.left(n)));
    // Digits and a dot only: each is its own Latin-1 byte (a short number needs no allocation).
    std::string prefix(static_cast<size_t>(n), '\0');
    std::transform(scanned.begin(), scanned.begin() + n, prefix.begin(), [](QChar c) { return c.toLatin1(); });
    double value = 0.0;
    // from_chars ignores the locale, so the dot is the decimal sign on every system, and the fixed
    // format admits no exponent.
    const auto [end, ec] = std::from_chars(prefix.data(), prefix.data() + prefix.size(), value,
                                           std::chars_format::fixed);
    if (ec != std::errc() || end != prefix.data() + prefix.size()) {
        Raise(QStringLiteral(" (number out of range \"%1\")").arg(scanned.left(n)));
        return 0.0;
    }
    return value;
}

double CFormulaParser::ParsePlaceholder()
{
    // Counted before NextChar moves on. The n-th "?" takes the n-th text: in "?+?" the second
    // stands at offset 2 with one before it, so it reads text 1, counted from 0.
    const int index = PlaceholdersBefore(m_nPos - 1);
    NextChar();
    if (index >= m_texts.size()) {
        Raise(QStringLiteral(" (no text for the variable at position %1)").arg(m_placeholders.value(index) + 1));
        return 0.0;
    }
    bool ok = false;
    const double v = m_texts.at(index).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        Raise(QStringLiteral(" (text variable \"%1\" used as a number)").arg(m_texts.at(index)));
        return 0.0;
    }
    return v;
}

// Ignores case and needs no word boundary after the name: "SINX" matches SIN, and the X is then
// read as its operand. Since the lowest code wins, a new name that begins with an existing one has
// to be listed before it.
int CFormulaParser::MatchFunction() const
{
    const qsizetype at = m_nPos - 1;
    for (int code = 1; code < kFunctionCount; ++code) {
        const char* name = kNames[code];
        qsizetype i = 0;
        while (name[i] && at + i < m_text.size() && UpperAscii(m_text.at(at + i)) == char16_t(name[i]))
            ++i;
        if (!name[i])
            return code;
    }
    return 0;
}

double CFormulaParser::ParseFunction(int code)
{
    const char* name = kNames[code];
    Arguments args;
    switch (code) {
    case PRTABLE: return TakeArguments(name, 3, args, ArgumentFields::EverySemicolon) ? TableLookup(args) : 0.0;
    case DBTABLE: return TakeArguments(name, 3, args, ArgumentFields::EverySemicolon) ? DbTableLookup(args) : 0.0;
    case TMTABLE: return TakeArguments(name, 3, args) ? TimeTable(args) : 0.0;
    case GETSEZDATO: return TakeArguments(name, 4, args) ? SectionData(args) : 0.0;
    case IF:
        // Only the condition is evaluated as a formula. Both branches are converted, and each must
        // be a plain number, even the one not chosen: "IF(1;2+3;4)" raises an error.
        if (!TakeArguments(name, 3, args))
            return 0.0;
        {
            const double condition = Nested(args[0], name);
            const double then = LeadingNumber(args[1], name);
            const double otherwise = LeadingNumber(args[2], name);
            return condition != 0.0 ? then : otherwise;
        }
    case MAX:
        if (!TakeArguments(name, 2, args))
            return 0.0;
        {
            const double a = Nested(args[0], name);
            const double b = Nested(args[1], name);
            return std::max(a, b);
        }
    default:
        break;
    }
    // The operand is one factor, parentheses optional. A sign does not belong to it: "ABS-3" takes
    // the absent operand as 0 and then subtracts, giving -3.
    const double a = ParseFactor();
    return code <= INT ? MathFunction(code, a) : SectionTest(code, a);
}

// Finds the closing parenthesis by counting, and counts those inside quoted text as well. If there
// is none, the error is raised but the arguments up to the end of the text are still cut out.
bool CFormulaParser::TakeArguments(const char* function, int minimum, Arguments& out, ArgumentFields fields)
{
    if (m_atEnd || m_ch != QLatin1Char('(')) {
        Raise(QStringLiteral(" (\"(\" expected after %1)").arg(QLatin1String(function)));
        return false;
    }
    const qsizetype open = m_nPos - 1;   // 0-based offset of the "("
    qsizetype close = -1;
    int depth = 0;
    for (qsizetype i = open; i < m_text.size() && close < 0; ++i) {
        if (m_text.at(i) == QLatin1Char('('))
            ++depth;
        else if (m_text.at(i) == QLatin1Char(')') && --depth == 0)
            close = i;
    }
    if (close < 0) {
        Raise(QStringLiteral(" (missing \")\" after %1)").arg(QLatin1String(function)));
        close = m_text.size();
    }
    out = fields == ArgumentFields::EverySemicolon ? TableFields(open, close) : ListArguments(open, close);
    // Moves behind the list before the number of arguments is checked, so the parse goes on in the
    // right place even when the call is refused.
    m_nPos = static_cast<quint16>(close + 1);   // on the ")" (or the last character)
    NextChar();
    if (out.size() < minimum) {
        Raise(QStringLiteral(" (%1 needs %2 arguments)").arg(QLatin1String(function)).arg(minimum));
        return false;
    }
    return true;
}

// Each argument keeps its offset in the full text, which PlaceholdersBefore needs to find its
// variables. "MAX(1;(2;3))" yields "1" and "(2;3)".
CFormulaParser::Arguments CFormulaParser::ListArguments(qsizetype open, qsizetype close) const
{
    // Split at the ";" outside nested parentheses.
    Arguments out;
    qsizetype start = open + 1;
    int depth = 0;
    for (qsizetype i = open + 1; i <= close; ++i) {
        // The end of the list acts as a last ";", so the final argument is stored by the same
        // branch; "()" gives one empty argument.
        const QChar c = i < close ? m_text.at(i) : QLatin1Char(';');
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(';') && (depth <= 0 || i == close)) {
            out.append({m_text.mid(start, i - start), start});
            start = i + 1;
        }
    }
    return out;
}

CFormulaParser::Arguments CFormulaParser::TableFields(qsizetype open, qsizetype close) const
{
    // Every ";" ends a field: table names, conditions and column numbers hold no nested list.
    const QString inner = m_text.mid(open + 1, close - open - 1);
    Arguments out;
    for (qsizetype pos = 0; pos < inner.size();) {
        const qsizetype start = pos;
        out.append({NextSemicolonField(inner, pos), open + 1 + start});
    }
    return out;
}

int CFormulaParser::PlaceholdersBefore(qsizetype offset) const
{
    // lower_bound counts the offsets strictly below `offset`, so a "?" right at it is not included
    // and the count is that variable's own index.
    return static_cast<int>(std::lower_bound(m_placeholders.begin(), m_placeholders.end(), offset)
                            - m_placeholders.begin());
}

// Cuts out the texts that belong to one argument, because the nested parser numbers its variables
// from 0 again. In "MAX(?;?)" the second argument starts at offset 6, after one variable, and gets
// text 1 alone.
QStringList CFormulaParser::TextsOf(const Argument& argument) const
{
    const int first = PlaceholdersBefore(argument.start);
    const int end = PlaceholdersBefore(argument.start + argument.text.size());
    return m_texts.mid(first, end - first);
}

QString CFormulaParser::Expanded(const Argument& argument) const
{
    if (!argument.text.contains(QLatin1Char('?')))
        return argument.text;
    int index = PlaceholdersBefore(argument.start);
    QString out;
    for (const QChar c : argument.text)
        out += c == QLatin1Char('?') ? m_texts.value(index++) : QString(c);
    return out;
}

// A parser of its own leaves the position and errors of the outer parse untouched. It also has its
// own cached row and last price, so a PRTABLE inside an argument does not change those of this
// parser.
double CFormulaParser::Nested(const Argument& argument, const char* function)
{
    CFormulaParser inner(m_tables);
    inner.m_context = m_context;
    inner.m_baseDepth = m_depth;
    quint16 position = 0;
    QString text;
    const double v = inner.Calculation(argument.text, position, text, TextsOf(argument));
    // Passes on the bare text and the abort, so the nesting message is not wrapped again at each
    // level. Other errors get the function's name, and the value is still used.
    if (inner.m_aborted) {
        Raise(inner.m_errorText);
        m_aborted = true;
    } else if (inner.HasError()) {
        Raise(QStringLiteral(" (%1: %2)").arg(QLatin1String(function), text.trimmed()));
    }
    return v;
}

double CFormulaParser::LeadingNumber(const Argument& argument, const char* function)
{
    const QString text = Expanded(argument).trimmed();
    if (text.isEmpty())
        return 0.0;
    bool ok = false;
    text.toDouble(&ok);
    if (!ok)
        Raise(QStringLiteral(" (%1: \"%2\" is not a number)").arg(QLatin1String(function), text));
    return StrToDouble(text);
}

// Replaces a variable by a bound value, so its text never becomes part of the SQL. With the texts
// 1 and 7, CODE='A?' AND N=? becomes CODE=? AND N=? with the values A1 and 7.
QString CFormulaParser::BindCondition(const Argument& condition, QVariantList& values)
{
    const QString& c = condition.text;
    int index = PlaceholdersBefore(condition.start);
    auto textOf = [&](int i) {
        if (i >= m_texts.size())
            Raise(QStringLiteral(" (no text for a variable of a look-up condition)"));
        return m_texts.value(i);
    };
    QString sql;
    for (qsizetype i = 0; i < c.size(); ++i) {
        const QChar ch = c.at(i);
        if (ch == QLatin1Char('?')) {
            sql += QLatin1Char('?');
            values.append(textOf(index++));
        } else if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            // A quoted literal; one that holds variables becomes a single bound text.
            qsizetype j = i + 1;
            QString content;
            bool variables = false;
            int next = index;
            for (; j < c.size(); ++j) {
                if (c.at(j) == ch) {
                    if (j + 1 < c.size() && c.at(j + 1) == ch)
                        content += c.at(++j);
                    else
                        break;
                } else if (c.at(j) == QLatin1Char('?')) {
                    content += textOf(next++);
                    variables = true;
                } else {
                    content += c.at(j);
                }
            }
            if (variables && j < c.size()) {
                sql += QLatin1Char('?');
                values.append(content);
                index = next;
            } else {
                // As written (an unclosed one too: its SQL then fails); its "?" are no values.
                sql += c.mid(i, j - i + 1);
            }
            i = j;
        } else {
            sql += ch;
        }
    }
    return sql;
}

// Outside its domain a function hands back its argument without an error: SQR(-4) is -4 and
// EXP(42) is 42. LN(0) gives minus infinity, which Calculation reports if it reaches the result.
double CFormulaParser::MathFunction(int code, double a)
{
    switch (code) {
    case ABS: return std::fabs(a);
    case SQR: return a >= 0.0 ? std::sqrt(a) : a;
    case LN: return a >= 0.0 ? std::log(a) : a;
    case LOG: return a >= 0.0 ? std::log10(a) : a;
    case EXP: return a <= 41.0 ? std::exp(a) : a;
    case SIN: return std::sin(a);
    case COS: return std::cos(a);
    case TAN: return std::cos(a) == 0.0 ? a : std::tan(a);
    default: break;
    }
    // INT: toward zero, within 32 bits.
    if (!(a > std::numeric_limits<qint32>::min() - 1.0 && a < std::numeric_limits<qint32>::max() + 1.0)) {
        Raise(QStringLiteral(" (INT: %1 is outside the 32-bit range)").arg(a));
        return std::trunc(a);
    }
    return static_cast<double>(static_cast<qint32>(a));
}

// Counts along the deck: 2 is the second section after this one, -1 the one before, 0 the section
// itself. Without a context the answer is null.
const IFormulaContext* CFormulaParser::Neighbour(int n) const
{
    if (!m_context)
        return nullptr;
    if (n > 0)
        return m_context->FindNextOnDeck(n);
    return n < 0 ? m_context->FindPrevOnDeck(-n) : m_context;
}

double CFormulaParser::SectionTest(int code, double a)
{
    // The error does not end the test: the code below takes a null section as a failed test, so a
    // value still comes out.
    if (!m_context)
        Raise(QStringLiteral(" (%1: no section to test)").arg(QLatin1String(kNames[code])));
    const IFormulaContext* s = m_context;
    // The size of the argument picks the neighbour and its sign the question: ISFILTER(1) asks
    // whether the next section is a filter, ISFILTER(-1) whether it is not, and ISFILTER(2) asks
    // about the previous one. At 0 the functions differ: those with `>=` ask the test, those with
    // `>` its negation.
    const IFormulaContext* side = Neighbour(std::fabs(a) == 1.0 ? 1 : -1);   // next(1) or prev(1)
    switch (code) {
    case ISBATTERIA: return Signed(IsCoil(side), a > 0.0);
    case ISTRATTAMENTO: return Signed(KindIn(side, {1, 2, 3, 4, 5, 17, 18, 19, 29}), a >= 0.0);
    case ISFILTER: return Signed(KindIn(side, {9, 10, 11, 12, 14, 31}), a >= 0.0);
    case ISPLENUM:
        return Signed(KindIn(side, {1, 7, 8, 22, 23, 24})
                          || (KindIn(side, {6}) && side->GetAccessoryValue(26) != kNoMixingPlenum),
                      a > 0.0);
    case ISBACINELLA:
        return Signed(KindIn(a == 0.0 ? s : side, {1, 3, 17, 18, 19, 29}), a >= 0.0);
    case ISLAST: return Signed(s && s->IsLevelEnd(), a > 0.0);
    case ISULTIMA: return Signed(s && s->IsModuleEnd(), a > 0.0);
    case ISPRIMA: return Signed(s && s->IsModuleStart(), a > 0.0);
    case ISPEZ: {
        // Any negative value means the section just before, so ISPEZ(-3) equals ISPEZ(-1). An
        // absent section gives -1, which keeps it apart from a plain no.
        const IFormulaContext* n = Neighbour(a > 0.0 ? ToIndex(a) : a == 0.0 ? 0 : -1);
        PanelDivisionMemo::NoteUnrecordedRead();   // a kind's own answer: no record follows it
        return n ? (n->AcceptsInspectionDoor() ? 1.0 : 0.0) : -1.0;
    }
    case TIPOSECT: {
        const IFormulaContext* n = Neighbour(a > 0.0 ? ToIndex(a) : -1);
        return n ? n->GetKind() : 0.0;
    }
    case SECTTYPE: {
        // The sign does not count here; a value other than 0, 1 or 2 in size gives 5555, like an
        // absent section.
        const double t = std::fabs(a);
        const IFormulaContext* n = t == 1.0 ? Neighbour(1) : t == 2.0 ? Neighbour(-1) : a == 0.0 ? s : nullptr;
        return n ? n->GetKind() : kSectionMissing;
    }
    case ISOMEGA: return IsOmega(a);
    default: return IsIspezione(a);
    }
}

// The division type follows the side: 1 for a section after this one, 2 for the one before. At the
// fan end of a unit that is not vertical, the arguments 1 and 2 swap sides.
double CFormulaParser::IsOmega(double a)
{
    const IFormulaContext* s = m_context;
    const IFormulaContext* n = nullptr;
    int type = 2;
    if (s && s->IsFanEnd() && !s->IsUnitVertical()) {
        if (std::fabs(a) == 2.0) {
            n = Neighbour(1);
            type = 1;
        } else {
            n = Neighbour(-1);
        }
    } else if (std::fabs(a) == 1.0) {
        n = Neighbour(1);
        if (n && n->GetStoredLength() <= 20.0)
            n = Neighbour(2);   // a very short section: the division falls beyond it
        type = 1;
    } else {
        n = Neighbour(-1);
    }
    const double v = n ? n->HasPanelDivision(type) : 0.0;
    // A raw answer of 2 gives 1 for a positive argument, 0 for a negative one and 2 for 0.
    if (a > 0.0)
        return std::min(1.0, v);
    return a < 0.0 ? (v == 0.0 ? 1.0 : 0.0) : v;
}

double CFormulaParser::IsIspezione(double a)
{
    // A computed length and an inspection access are the kinds' own answers: no record follows them.
    PanelDivisionMemo::NoteUnrecordedRead();
    const IFormulaContext* s = m_context;
    const double t = std::fabs(a);
    const bool reversed = s && s->IsFanEnd() && !s->IsUnitVertical();
    const IFormulaContext* n = nullptr;
    if (t == 1.0)
        n = Neighbour(reversed ? -1 : 1);
    else if (t == 2.0)
        n = Neighbour(reversed ? 1 : -1);
    if (n) {
        const double clearance = s->GetPanelClearance();
        if (IsCoil(n) && n->GetStoredLength() <= clearance)
            n = Neighbour(-2);   // a short coil: the section before it decides
        else if (n->GetKind() == kJunctionKind)
            n = nullptr;
        else if ((t == 2.0 && n->GetStoredLength() <= clearance) || (t == 1.0 && n->GetLength() <= clearance))
            n = nullptr;
    }
    // Without a usable neighbour for argument 2 the access counts as given: 2 yields 1, and -2 its
    // negation, 0.
    if (!n && t == 2.0)
        return a > 0.0 ? 1.0 : 0.0;
    // `v` starts as the argument and is replaced step by step. A 2 still held below surely has a
    // neighbour, because the case without one has returned above; a 0 falls back on the section's
    // own access.
    double v = a;
    if (t == 1.0)
        v = n && n->HasInspectionAccess(0) ? 1.0 : 0.0;   // no usable neighbour: no access through it
    if (std::fabs(v) == 2.0)
        v = n->HasInspectionAccess(1) ? 1.0 : 0.0;
    if (v == 0.0)
        v = s && s->HasInspectionAccess(1) ? 1.0 : 0.0;
    if (a < 0.0)
        return v == 0.0 ? 1.0 : 0.0;
    return v;
}

// PRTABLE and DBTABLE share this single cached row, so reading several columns of one row in turn
// costs one query. The table name in the SQL is the one FindTable returned, not the one typed.
bool CFormulaParser::CachedRow(IFormulaTables::Database database, const Arguments& args,
                               const char* function, QVariantList& row)
{
    const QString name = Expanded(args[0]).trimmed();
    const QString table = name.isEmpty() ? QString() : m_tables.FindTable(database, name);
    if (table.isEmpty()) {
        Raise(QStringLiteral(" (%1: no table \"%2\")").arg(QLatin1String(function), name));
        return false;
    }
    QVariantList values;
    const QString condition = BindCondition(args[1], values);
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2").arg(QuoteIdentifier(table), condition);
    QString key = QString::number(database) + QLatin1Char('\n') + sql;
    for (const QVariant& v : values)
        key += QChar(0x1f) + v.toString();
    if (key == m_cacheKey) {
        row = m_cacheRow;
        return true;
    }
    // Every attempt forgets the previous row first, so a failed one can never leave it behind.
    m_cacheKey.clear();
    m_cacheRow.clear();
    const IFormulaTables::RowResult result = m_tables.FirstRow(database, sql, values, row);
    if (result != IFormulaTables::RowResult::Row) {
        Raise(QStringLiteral(" (%1: %2 in %3 where %4)")
                  .arg(QLatin1String(function),
                       result == IFormulaTables::RowResult::NoRow ? QStringLiteral("no row")
                                                                  : QStringLiteral("query failed"),
                       table, args[1].text.trimmed()));
        return false;
    }
    m_cacheKey = key;
    m_cacheRow = row;
    return true;
}

// Returns -999 when no row was found and 0 for a column outside it. Description and price id are
// cleared first, so they never come from an earlier look-up.
double CFormulaParser::TableLookup(const Arguments& args)
{
    m_lastDescription.clear();
    m_lastPriceId = 0;
    const int priceColumn = StrToInt(Expanded(args[2]));
    const int textColumn = args.size() > 3 ? StrToInt(Expanded(args[3])) : 0;
    QVariantList row;
    if (!CachedRow(IFormulaTables::Prices, args, "PRTABLE", row))
        return -999.0;
    if (textColumn >= 1 && textColumn <= row.size())
        m_lastDescription = row.at(textColumn - 1).toString();
    // The comparison is exact, so another spelling of the table name leaves the id at 0. The id is
    // the thirteenth column, and 0 if the row is shorter.
    if (Expanded(args[0]).trimmed() == QLatin1String("PREZZI"))
        m_lastPriceId = row.value(12).toInt();
    if (priceColumn < 1 || priceColumn > row.size()) {
        Raise(QStringLiteral(" (PRTABLE: no column %1)").arg(priceColumn));
        return 0.0;
    }
    // Columns count from 1 in a formula and from 0 in the row. A value that is no amount raises an
    // error, but the converted value is still returned.
    const Currency price = DbQuery::ToCurrency(row.at(priceColumn - 1));
    if (!price.IsValid())
        Raise(QStringLiteral(" (PRTABLE: column %1 holds no amount)").arg(priceColumn));
    return CurrencyToDouble(price);
}

double CFormulaParser::DbTableLookup(const Arguments& args)
{
    const int column = StrToInt(Expanded(args[2]));
    QVariantList row;
    if (!CachedRow(IFormulaTables::Catalogue, args, "DBTABLE", row))
        return -999.0;
    if (column < 1 || column > row.size()) {
        Raise(QStringLiteral(" (DBTABLE: no column %1)").arg(column));
        return 0.0;
    }
    return row.at(column - 1).toDouble();
}

// Interpolates on two straight lines through three points. With values 10, 20, 40 and times 2, 3,
// 7, an input of 15 gives 2 + 5/10 * 1 = 2.5 and 30 gives 3 + 10/20 * 4 = 5; inputs outside keep
// the end times. No matching row gives 0 without error.
double CFormulaParser::TimeTable(const Arguments& args)
{
    QString code = Expanded(args[0]);
    code.remove(0, std::find_if(code.cbegin(), code.cend(), [](QChar c) { return !c.isSpace(); }) - code.cbegin());
    const double v = Nested(args[1], "TMTABLE");
    const double costCentre = std::trunc(LeadingNumber(args[2], "TMTABLE"));
    QVariantList row;
    const auto result = m_tables.FirstRow(
        IFormulaTables::Catalogue,
        QStringLiteral("SELECT VMIN, TMIN, VMED, TMED, VMAX, TMAX FROM \"TEMPI COMPONENTI\" "
                       "WHERE CODICE = ? COLLATE NOCASE AND IDCC = ? ORDER BY IDTEMPICOMP"),
        {code, costCentre}, row);
    if (result == IFormulaTables::RowResult::Failed)
        Raise(QStringLiteral(" (TMTABLE: the component times cannot be read)"));
    if (result != IFormulaTables::RowResult::Row)
        return 0.0;
    const double vMin = row.value(0).toDouble(), tMin = row.value(1).toDouble();
    const double vMed = row.value(2).toDouble(), tMed = row.value(3).toDouble();
    const double vMax = row.value(4).toDouble(), tMax = row.value(5).toDouble();
    if (v < vMin)
        return tMin;
    if (v > vMax)
        return tMax;
    const bool lower = v < vMed;
    const double width = lower ? vMed - vMin : vMax - vMed;
    // Width 0 occurs when the middle and upper values are equal and the input matches them. NaN
    // arrives here because it fails both comparisons above.
    if (width == 0.0 || !std::isfinite(v)) {
        Raise(QStringLiteral(" (TMTABLE: the times of %1 class %2 cannot be interpolated at %3)")
                  .arg(code).arg(costCentre).arg(v));
        return tMed;
    }
    return lower ? tMin + (v - vMin) / width * (tMed - tMin) : tMed + (v - vMed) / width * (tMax - tMed);
}

// Looks for a row of the given kind whose base and height are both at least the requested ones.
// The arguments come as height before width, while the query binds width first.
double CFormulaParser::SectionData(const Arguments& args)
{
    const double kind = std::trunc(LeadingNumber(args[0], "GETSEZDATO"));
    const double height = LeadingNumber(args[1], "GETSEZDATO");
    const double width = LeadingNumber(args[2], "GETSEZDATO");
    const double column = std::trunc(LeadingNumber(args[3], "GETSEZDATO"));
    if (column < 1.0 || column > 6.0) {
        Raise(QStringLiteral(" (GETSEZDATO: no column %1)").arg(column));
        return 0.0;
    }
    QVariantList row;
    const auto result = m_tables.FirstRow(
        IFormulaTables::Catalogue,
        QStringLiteral("SELECT TEMPOMONTAGGIO, MQCARPENTERIA, TEMPO1, TEMPO2, TEMPO3, TEMPO4 "
                       "FROM DATISEZIONI WHERE IDSEZIONE = ? AND BASE >= ? AND ALTEZZA >= ?"),
        {kind, width, height}, row);
    if (result == IFormulaTables::RowResult::Failed)
        Raise(QStringLiteral(" (GETSEZDATO: the section data cannot be read)"));
    return result == IFormulaTables::RowResult::Row ? row.value(static_cast<int>(column) - 1).toDouble() : 0.0;
}
