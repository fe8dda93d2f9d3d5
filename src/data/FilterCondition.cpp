#include "data/FilterCondition.h"

#include <vector>

struct FilterCondition::Node
{
    enum class Kind { And, Or, Compare };
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

    Kind kind = Kind::Compare;
    std::shared_ptr<const Node> left, right;   // And, Or
    QString column;                            // Compare
    Op op = Op::Eq;
    QVariant value;                            // double or QString
};

namespace {

using Node = FilterCondition::Node;
using NodePtr = std::shared_ptr<const Node>;

class Parser
{
public:
    Parser(const QString& text, const std::function<bool(const QString&)>& known) : m_text(text), m_known(known) {}

    NodePtr ParseAll(QString& error)
    {
        NodePtr root = ParseOr();
        SkipSpaces();
        if (root && m_pos < m_text.size())
            Fail(QStringLiteral("unexpected text"));
        if (!m_error.isEmpty()) {
            error = QStringLiteral("Filter \"%1\": %2 at position %3").arg(m_text, m_error).arg(m_errorPos + 1);
            return nullptr;
        }
        return root;
    }

private:
    NodePtr ParseOr()
    {
        NodePtr left = ParseAnd();
        while (left && Keyword("OR"))
            left = Join(Node::Kind::Or, left, ParseAnd());
        return left;
    }

    NodePtr ParseAnd()
    {
        NodePtr left = ParsePrimary();
        while (left && Keyword("AND"))
            left = Join(Node::Kind::And, left, ParsePrimary());
        return left;
    }

    NodePtr ParsePrimary()
    {
        SkipSpaces();
        if (Symbol("(")) {
            NodePtr inner = ParseOr();
            if (inner && !Symbol(")"))
                return Fail(QStringLiteral("\")\" expected"));
            return inner;
        }
        return ParseComparison();
    }

    NodePtr ParseComparison()
    {
        auto node = std::make_shared<Node>();
        node->column = Name();
        if (node->column.isEmpty())
            return Fail(QStringLiteral("column name expected"));
        if (m_known && !m_known(node->column))
            return Fail(QStringLiteral("unknown column %1").arg(node->column));
        const std::optional<Node::Op> op = Operator();
        if (!op)
            return Fail(QStringLiteral("comparison operator expected"));
        node->op = *op;
        node->value = Value();
        if (!node->value.isValid())
            return Fail(QStringLiteral("value expected"));
        return node;
    }

    NodePtr Join(Node::Kind kind, NodePtr left, NodePtr right)
    {
        if (!right)
            return nullptr;
        auto node = std::make_shared<Node>();
        node->kind = kind;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }

    QString Name()
    {
        SkipSpaces();
        if (Symbol("[")) {
            const qsizetype end = m_text.indexOf(']', m_pos);
            if (end < 0)
                return {};
            const QString name = m_text.mid(m_pos, end - m_pos);
            m_pos = end + 1;
            return name;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == '_'))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    std::optional<Node::Op> Operator()
    {
        SkipSpaces();
        static const std::vector<std::pair<QString, Node::Op>> ops{
            {"<>", Node::Op::Ne}, {"<=", Node::Op::Le}, {">=", Node::Op::Ge},
            {"=", Node::Op::Eq},  {"<", Node::Op::Lt},  {">", Node::Op::Gt}};
        for (const auto& [text, op] : ops) {
            if (Symbol(text))
                return op;
        }
        return std::nullopt;
    }

    QVariant Value()
    {
        SkipSpaces();
        if (Symbol("'"))
            return QuotedText();
        const qsizetype start = m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos] == '-' || m_text[m_pos] == '+'))
            ++m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == '.'))
            ++m_pos;
        bool ok = false;
        const double number = m_text.mid(start, m_pos - start).toDouble(&ok);
        if (ok)
            return number;
        m_pos = start;
        if (Keyword("TRUE"))
            return 1.0;
        if (Keyword("FALSE"))
            return 0.0;
        return {};
    }

    QVariant QuotedText()
    {
        QString text;
        while (m_pos < m_text.size()) {
            if (m_text[m_pos] == '\'') {
                if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\'') {
                    text += '\'';
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                return text;
            }
            text += m_text[m_pos++];
        }
        return {};
    }

    bool Keyword(const char* word)
    {
        SkipSpaces();
        const QString w = QString::fromLatin1(word);
        if (m_text.mid(m_pos, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype after = m_pos + w.size();
        if (after < m_text.size() && (m_text[after].isLetterOrNumber() || m_text[after] == '_'))
            return false;
        m_pos = after;
        return true;
    }

    bool Symbol(const QString& symbol)
    {
        SkipSpaces();
        if (!m_text.mid(m_pos).startsWith(symbol))
            return false;
        m_pos += symbol.size();
        return true;
    }

    void SkipSpaces()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    NodePtr Fail(const QString& what)
    {
        if (m_error.isEmpty()) {
            m_error = what;
            m_errorPos = m_pos;
        }
        return nullptr;
    }

    const QString& m_text;
    const std::function<bool(const QString&)>& m_known;
    qsizetype m_pos = 0;
    QString m_error;
    qsizetype m_errorPos = 0;
};

bool Compare(const QVariant& actual, Node::Op op, const QVariant& expected)
{
    if (!actual.isValid() || actual.isNull())
        return false;
    int order = 0;
    if (expected.typeId() == QMetaType::Double) {
        bool ok = false;
        const double a = actual.toDouble(&ok);
        if (!ok)
            return false;
        const double b = expected.toDouble();
        order = a < b ? -1 : (a > b ? 1 : 0);
    } else {
        order = actual.toString().compare(expected.toString(), Qt::CaseInsensitive);
    }
    switch (op) {
    case Node::Op::Eq: return order == 0;
    case Node::Op::Ne: return order != 0;
    case Node::Op::Lt: return order < 0;
    case Node::Op::Le: return order <= 0;
    case Node::Op::Gt: return order > 0;
    case Node::Op::Ge: return order >= 0;
    }
    return false;
}

bool Evaluate(const Node& node, const FilterCondition::ColumnReader& column)
{
    switch (node.kind) {
    case Node::Kind::And: return Evaluate(*node.left, column) && Evaluate(*node.right, column);
    case Node::Kind::Or: return Evaluate(*node.left, column) || Evaluate(*node.right, column);
    case Node::Kind::Compare: return Compare(column(node.column), node.op, node.value);
    }
    return false;
}

} // namespace

std::optional<FilterCondition> FilterCondition::Parse(const QString& text, QString& error,
                                                      const std::function<bool(const QString&)>& known)
{
    Parser parser(text, known);
    NodePtr root = parser.ParseAll(error);
    if (!root)
        return std::nullopt;
    FilterCondition condition;
    condition.m_root = std::move(root);
    return condition;
}

bool FilterCondition::Matches(const ColumnReader& column) const
{
    return m_root && Evaluate(*m_root, column);
}
