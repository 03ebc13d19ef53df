/*
 * Computes what a grid shows without drawing it. A cell's value comes from the column's expression
 * or else its field, and then passes through the added handlers; cellText formats the result. Rows
 * are copied from the views by setViews, and columns come from the setting that layOut rebuilds.
 * The cell functions need an existing row and column and throw otherwise, whereas record gives an
 * empty record.
 */
#include "grids/Grid.h"

#include "common/Faults.h"
#include "expressions/Expression.h"

#include <HostFrameExtensions.h>

namespace standin {

namespace {

bool isNumber(const QVariant& value)
{
    // Tests the stored type, not whether a conversion would work, so the text "12" stays a text.
    return value.type() == QVariant::Double || value.type() == QVariant::LongLong || value.type() == QVariant::Int;
}

} // namespace

// m_setting copies the member and not the parameter, which has been moved from by then. This
// relies on m_baseLayout being declared first.
Grid::Grid(GridSetting baseLayout) : m_baseLayout(std::move(baseLayout)), m_setting(m_baseLayout) {}

void Grid::layOut(ITRVGridFrameExtension* extension)
{
    // Starting over keeps an extension's changes from adding up over repeated calls. Pointers from
    // colSetting should not be kept across this.
    m_setting = m_baseLayout;
    if (extension)
        extension->customizeGridSetting(&m_setting);
}

const TRVColSetting* Grid::colSetting(int col) const
{
    hostCall();
    if (col < 0 || col >= int(m_setting.columns.size()))
        throw HostError(QString("the grid has no column %1").arg(col));
    return &m_setting.columns[col];
}

void Grid::setViews(const QList<MBTView>& views)
{
    m_rows.clear();
    for (const MBTView& view : views) {
        for (int index = 0; index < view.count(); ++index)
            m_rows.push_back(view.record(index));
    }
}

MBTRecord Grid::record(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[row] : MBTRecord();
}

QVariant Grid::cellValue(int row, int col) const
{
    const MBTRecord& record = m_rows.at(row);
    const MBTField field = fieldAt(row, col);
    // Expressions are keyed by table, so rows from different tables can fill the same column in
    // different ways.
    const QString expression = m_setting.columns.at(col).expressionOfTable.value(record.table().fullName());

    QVariant value;
    if (!expression.isEmpty())
        value = evaluate(parseExpression(expression), record, row + 1);
    else if (!field.isEmpty())
        value = field.value();

    bool handled = false;
    // Each handler receives the value as the one before left it, and may replace it. Setting
    // handled keeps the rest from running.
    for (TRVGridEventHandler* handler : m_eventHandler.handlers()) {
        handler->onQueryCellValue(nullptr, col, field, record, value, handled);
        if (handled)
            break;
    }
    return value;
}

QString Grid::cellText(int row, int col) const
{
    const QVariant value = cellValue(row, col);
    if (value.type() == QVariant::Bool)
        return value.toBool() ? "是" : "否";
    if (!isNumber(value))
        return value.toString();

    const QString& format = m_setting.columns[col].numberFormat;
    return format.isEmpty() ? QString::number(value.toDouble(), 'g', 15) : formatFloat(format, value.toDouble());
}

TRVHorzAlignment Grid::cellAlignment(int row, int col) const
{
    const Column& column = m_setting.columns.at(col);
    if (column.alignment != TRVHorzAlignment::General)
        return column.alignment;
    if (!column.numberFormat.isEmpty())
        return TRVHorzAlignment::Right;

    // Without an alignment or a number format, the stored field decides, not what an expression or
    // a handler makes of it.
    const MBTField field = fieldAt(row, col);
    return !field.isEmpty() && isNumber(field.value()) ? TRVHorzAlignment::Right : TRVHorzAlignment::Left;
}

MBTField Grid::fieldAt(int row, int col) const
{
    const MBTRecord& record = m_rows.at(row);
    return record.findField(m_setting.columns.at(col).fieldOfTable.value(record.table().fullName()));
}

} // namespace standin
