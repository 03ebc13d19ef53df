/*
 * Passes grid-layout changes on to PMXBaseGridSettingUtils and fills in the arguments that callers
 * do not choose. The Source builders supply the tables and fields that addAfter and rebind pass
 * along. The functions keep no state of their own: whatever they change lies in the setting that
 * they are given.
 */
#include "screens/Layout.h"

namespace layout {

namespace {

using Host = PMXBaseGridSettingUtils;

constexpr int topTitleRow = 0;
constexpr int defaultWidth = 0;

} // namespace

Source submittedHasTaxAmount(const QString& table)
{
    return {{table}, {pfn_SS_HasTaxAmount}};
}

Source detailHasTaxAmount()
{
    // The lists pair up by position, so they must stay equally long. Both tables use the same
    // field name, which is why it appears twice.
    return {{ptnrefTableNameSS, ptnrefTableNameSD}, {pfnHasTaxAmount, pfnHasTaxAmount}};
}

Source contractDetailHasTaxAmount()
{
    // The contract's table has a field of its own. It stands first in one list, so its field must
    // stand first in the other.
    return {{ptnrefTableNameHT, ptnrefTableNameSS, ptnrefTableNameSD},
            {pfnHT_ContractHasTaxAmount, pfnHasTaxAmount, pfnHasTaxAmount}};
}

void addAfter(MBTGridSetting* setting, const QString& column, const QString& anchor, const QString& caption,
              const Source& source, Align alignment)
{
    // The field list goes in twice, since the host call takes two of them. Every column added here
    // is an amount column of the default width; setWidth can change that afterwards.
    Host::addColSetting(setting, column, QString::fromUtf8("True"), caption, source.tables, source.fields,
                        source.fields, TRVCellSuitType::Amount, anchor, defaultWidth, alignment);
}

void rebind(MBTGridSetting* setting, const QString& column, const Source& source)
{
    Host::changeColSetting(setting, column, source.tables, source.fields, source.fields);
}

void remove(MBTGridSetting* setting, const QString& column)
{
    Host::deleteColSetting(setting, column);
}

bool contains(MBTGridSetting* setting, const QString& column)
{
    // The host answers -1 for a column that is not there. Index 0 is a valid column, so the number
    // cannot serve as a truth value.
    return Host::indexOfCol(setting, column) != -1;
}

void moveAfter(MBTGridSetting* setting, const QString& column, const QString& anchor)
{
    Host::moveCol(setting, column, anchor);
}

void show(MBTGridSetting* setting, const QString& column)
{
    Host::setColVisible(setting, column, true);
}

void hide(MBTGridSetting* setting, const QString& column)
{
    Host::setColVisible(setting, column, false);
}

void setWidth(MBTGridSetting* setting, const QString& column, int width)
{
    Host::setColWidth(setting, column, width);
}

void setAlignment(MBTGridSetting* setting, const QString& column, Align alignment)
{
    Host::setHorzAlignment(setting, column, alignment);
}

void setExpression(MBTGridSetting* setting, const QString& column, const QString& table, const QString& expression)
{
    Host::setColDisplayExpr(setting, column, table, expression);
}

void setCaption(MBTGridSetting* setting, const QString& column, const QString& caption, int titleRow)
{
    // After twoRowTitle has put its row on top, the captions are one row lower, and a caller has
    // to pass 1 to reach them.
    Host::changeCaption(setting, column, caption, titleRow, true);
}

void dropGroupRow(MBTGridSetting* setting)
{
    Host::deleteTitleRow(setting, topTitleRow);
}

void twoRowTitle(MBTGridSetting* setting, std::initializer_list<TitleGroup> groups)
{
    // The new row goes in before the groups that are combined across it, and the vertical pass
    // runs last, when all groups are in place. Without groups the row is still added.
    Host::addOneTitleRow(setting, topTitleRow);
    for (const TitleGroup& group : groups)
        Host::combTitleCellHorizontal(setting, group.caption, group.firstColumn, group.lastColumn);
    Host::combTitleCellVertical(setting);
}

} // namespace layout
