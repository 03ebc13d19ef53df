#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class MBTRecord;

namespace standin {

/// The row that an expression is evaluated on. A field that holds detail rows gives a list of maps.
struct Scope
{
    std::function<QVariant(const QString&)> field;
    int rowNo = 0;
};

using Expression = std::function<QVariant(const Scope&)>;

/// Parses a filter, a record expression or a display expression, and throws HostError on anything else.
///
///     expression  = comparison { "and" comparison }
///     comparison  = sum [ "=" sum | ">" sum | "in" "[" list "]" ]
///     sum         = term { "+" term }
///     term        = number | 'text' | "@RowNo" | "(" expression ")" | function "(" list ")"
///                 | field | field "." field "[" expression "]" ".Sum"
///     function    = "iif" | "Pos" | "Fround" | "FloatToStr" | "PMX4BidCostByID"
Expression parseExpression(const QString& text);

/// Throws HostError, naming the record's table, when a field is missing or is no number where one is needed.
QVariant evaluate(const Expression& expression, const MBTRecord& record, int rowNo);

} // namespace standin
