/*
 * Turns expression text into nested function objects and evaluates them on a record. Parser works
 * by recursive descent with one token of lookahead, and each grammar rule returns a closure over
 * its operands. Those closures hold copies and nothing of the parser, so an Expression outlives it
 * and can be evaluated many times. Fields are looked up through the Scope only at evaluation,
 * which is why syntax errors appear in parseExpression but missing fields and bad numbers in
 * evaluate.
 */
#include "expressions/Expression.h"

#include "common/Faults.h"
#include "tables/TableData.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

namespace standin {

namespace {

using Expressions = std::vector<Expression>;

// Thrown by toNumber, which does not know the table it reads from. evaluate catches it and reports
// the failure on the table.
struct NotANumber
{};

/// Null is 0.
double toNumber(const QVariant& value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber && !value.isNull())
        throw NotANumber();
    return number;
}

Expression constant(const QVariant& value)
{
    return [value](const Scope&) { return value; };
}

Expression fieldNamed(const QString& name)
{
    return [name](const Scope& scope) { return scope.field(name); };
}

bool equal(const QVariant& left, const QVariant& right)
{
    // A text on either side makes this a comparison of texts, so 5 equals '5' but not '5.0'.
    // Otherwise both sides must be numbers or null, and null equals 0.
    if (left.type() == QVariant::String || right.type() == QVariant::String)
        return left.toString() == right.toString();
    return toNumber(left) == toNumber(right);
}

double sumOfDetails(const QVariant& details, const QString& field, const Expression& condition)
{
    double sum = 0;
    const QVariantList rows = details.toList();
    for (const QVariant& row : rows) {
        const QVariantMap values = row.toMap();
        // The condition runs in a scope of its own that sees only this detail row, not the record
        // around it. A field that the row lacks reads as null, so it adds 0 to the sum.
        if (condition({[&](const QString& name) { return values.value(name); }}).toBool())
            sum += toNumber(values.value(field));
    }
    return sum;
}

/// Null when there is no function of this name and number of arguments.
Expression function(const QString& name, const Expressions& args)
{
    // Only the chosen branch is evaluated, so a bad number in the other one does no harm.
    if (name == "iif" && args.size() == 3)
        return [args](const Scope& scope) { return args[0](scope).toBool() ? args[1](scope) : args[2](scope); };
    // pos counts from 0 and gives -1 for no match. Adding 1 makes Pos('b', 'abc') 2 and a miss 0.
    if (name == "Pos" && args.size() == 2)
        return [args](const Scope& scope) { return pos(args[0](scope).toString(), args[1](scope).toString()) + 1; };
    if (name == "Fround" && args.size() == 2)
        return [args](const Scope& scope) { return fRound(toNumber(args[0](scope)), args[1](scope).toInt(), 1e-12); };
    // Fifteen digits hide binary noise: 0.1 + 0.2 prints as 0.3.
    if (name == "FloatToStr" && args.size() == 1)
        return [args](const Scope& scope) { return QString::number(toNumber(args[0](scope)), 'g', 15); };
    if (name == "PMX4BidCostByID" && args.size() == 2) {
        return [args](const Scope& scope) {
            // The id belongs to the outer scope, so it is read before the detail scopes take over.
            const QVariant id = args[0](scope);
            return sumOfDetails(args[1](scope), "Value",
                                [&](const Scope& detail) { return equal(detail.field("CostID"), id); });
        };
    }
    return {};
}

// m_token is the token to be looked at next, and m_position is the place just after it in m_text.
// The constructor loads the first token, so each rule can begin by testing m_token.
class Parser
{
public:
    explicit Parser(QString text) : m_text(std::move(text)) { advance(); }

    Expression whole()
    {
        Expression result = expression();
        // Rejects leftovers. As comparisons do not chain, "a = b = c" stops at the second "=" and
        // fails here.
        if (!m_token.isEmpty())
            fail();
        return result;
    }

private:
    Expression expression()
    {
        Expression left = comparison();
        // The new closure copies the old left before it replaces it, so a chain nests to the left.
        // The right side is parsed while the closure is built, and is evaluated only if the left
        // side is true.
        while (take("and"))
            left = [left, right = comparison()](const Scope& scope) {
                return left(scope).toBool() && right(scope).toBool();
            };
        return left;
    }

    Expression comparison()
    {
        Expression left = sum();
        if (take("="))
            return [left, right = sum()](const Scope& scope) { return equal(left(scope), right(scope)); };
        if (take(">"))
            return [left, right = sum()](const Scope& scope) { return toNumber(left(scope)) > toNumber(right(scope)); };
        if (take("in")) {
            expect("[");
            return [left, choices = listUpTo("]")](const Scope& scope) {
                return std::any_of(choices.begin(), choices.end(),
                                   [&](const Expression& choice) { return equal(left(scope), choice(scope)); });
            };
        }
        return left;
    }

    Expression sum()
    {
        Expression left = term();
        while (take("+"))
            left = [left, right = term()](const Scope& scope) {
                return toNumber(left(scope)) + toNumber(right(scope));
            };
        return left;
    }

    Expression term()
    {
        if (take("("))
            return expressionUpTo(")");
        if (take("@RowNo"))
            return [](const Scope& scope) { return scope.rowNo; };
        // A text token keeps its quotes until here, so the text 'and' is never taken for the
        // keyword. The outer quotes are cut and doubled ones halved: 'it''s' becomes it's.
        if (m_token.startsWith('\'')) {
            const QString literal = advance();
            return constant(literal.mid(1, literal.size() - 2).replace("''", "'"));
        }
        // A minus sign exists only as part of a number token, so "a + -1" parses but "a - 1" does
        // not.
        if (m_token.startsWith('-') || (!m_token.isEmpty() && m_token.front().isDigit()))
            return constant(advance().toDouble());

        const QString word = name();
        if (take("(")) {
            // The function is looked up while parsing, so an unknown name or a wrong number of
            // arguments fails even if that part would never be evaluated.
            Expression call = function(word, listUpTo(")"));
            if (!call)
                throw HostError(QString("cannot call %1 so: %2").arg(word, m_text));
            return call;
        }
        return take(".") ? detailSum(word) : fieldNamed(word);
    }

    // Handles what follows the dot in a form such as Details.Value[Kind = 1].Sum, where the caller
    // has already taken the name and the dot.
    Expression detailSum(const QString& details)
    {
        const QString field = name();
        expect("[");
        const Expression condition = expressionUpTo("]");
        expect(".");
        expect("Sum");
        return [=](const Scope& scope) { return sumOfDetails(scope.field(details), field, condition); };
    }

    Expression expressionUpTo(const QString& closing)
    {
        Expression inner = expression();
        expect(closing);
        return inner;
    }

    Expressions listUpTo(const QString& closing)
    {
        // The first element is required, so "in []" and a call without arguments are syntax
        // errors.
        Expressions list{expression()};
        while (take(","))
            list.push_back(expression());
        expect(closing);
        return list;
    }

    QString name()
    {
        if (m_token.isEmpty() || !(m_token.front().isLetter() || m_token.front() == '_'))
            fail();
        return advance();
    }

    bool take(const QString& token)
    {
        if (m_token != token)
            return false;
        advance();
        return true;
    }

    void expect(const QString& token)
    {
        if (!take(token))
            fail();
    }

    /// Returns the current token and moves to the next, which is empty at the end of the text.
    QString advance()
    {
        // \G ties the match to m_position, so an unknown character fails instead of being skipped.
        // The possessive quantifiers keep an unclosed text from matching a shorter piece. At the
        // end, \z matches with an empty capture, which is the empty token that whole looks for.
        static const QRegularExpression token(R"(\G\s*('(?:[^']++|'')*+'|-?\d+(?:\.\d+)?|@?\w+|[()\[\],.=>+]|\z))");
        const QRegularExpressionMatch match = token.match(m_text, m_position);
        if (!match.hasMatch())
            fail();
        m_position = match.capturedEnd();
        return std::exchange(m_token, match.captured(1));
    }

    [[noreturn]] void fail() const
    {
        throw HostError(QString("syntax error near position %1: %2").arg(QString::number(m_position), m_text));
    }

    QString m_text;
    QString m_token;
    int m_position = 0;
};

} // namespace

Expression parseExpression(const QString& text)
{
    return Parser(text).whole();
}

QVariant evaluate(const Expression& expression, const MBTRecord& record, int rowNo)
{
    const mbt::TableData& table = mbt::open(record);
    try {
        return expression({[&](const QString& field) { return table.value(record.row(), field); }, rowNo});
    } catch (const NotANumber&) {
        table.fail("holds no number where an expression needs one");
    }
}

} // namespace standin
