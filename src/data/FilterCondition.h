#pragma once
// A record filter written as the program writes them ("TIPO = 3 and EFFICIENZA = 2",
// "DIMA <= 600", "CODICE = 'F7'"), parsed once and evaluated in memory on the rows of a
// look-up table, never passed to a database. Grammar: comparisons `column op value` with
// op one of = <> < <= > >=, values numbers or quoted texts ('' inside for a quote), joined by
// AND and OR (AND binds first) and grouped by parentheses; names and keywords ignore case.
// Texts compare without regard to case; a null column matches no comparison.
// A plain value; safe to copy.
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class FilterCondition
{
public:
    // Gives the value of a column of the row being tested; an invalid QVariant for an unknown
    // column name.
    using ColumnReader = std::function<QVariant(const QString& column)>;

    // Parses `text`; nullopt and `error` (naming the position) when it is not a filter.
    // `known` (when set) tells whether a column name exists, so that a misspelt name is
    // refused at once instead of matching nothing.
    static std::optional<FilterCondition> Parse(const QString& text, QString& error,
                                                const std::function<bool(const QString&)>& known = {});

    bool Matches(const ColumnReader& column) const;

    struct Node;

private:
    std::shared_ptr<const Node> m_root;
};
