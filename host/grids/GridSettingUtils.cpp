/*
 * Implements the layout operations that callers apply to a grid: adding, moving, deleting and
 * restyling columns, and reshaping the title rows. Each operation packs its name and arguments
 * into a JSON array and hands it, with a lambda that makes the change, to a shared helper, which
 * runs the lambda and appends the call and its outcome to the grid's list of calls. A lambda that
 * can refuse checks its arguments before it touches the grid, so a refused call leaves the layout
 * as it was. Columns are looked up by identity on each call because positions shift as columns
 * come and go.
 */
#include "common/Faults.h"
#include "grids/GridSetting.h"

using standin::Column;
using standin::GridSetting;

namespace {

/// Records a call and makes its change. `change` returns false when what the call names is not there.
template <class Change>
bool perform(MBTGridSetting* setting, const QJsonArray& call, Change change)
{
    standin::hostCall();
    // The setting must be a GridSetting, as static_cast does not check the type.
    GridSetting& grid = *static_cast<GridSetting*>(setting);
    // An exception from the change passes straight through, so such a call gets no entry in the
    // list. A refused call does get one, marked as missed.
    const bool done = change(grid);
    grid.calls.push_back({call, !done});
    return done;
}

/// The same for a change to one column, which the call names first.
template <class Change>
bool performOnColumn(MBTGridSetting* setting, const QJsonArray& call, Change change)
{
    return perform(setting, call, [&](GridSetting& grid) {
        // Element 0 of the call is the operation's name, so callers must put the column's identity
        // at element 1.
        const int index = grid.indexOf(call.at(1).toString());
        if (index >= 0)
            change(grid.columns[index]);
        return index >= 0;
    });
}

QJsonArray json(const QStringList& texts)
{
    return QJsonArray::fromStringList(texts);
}

// Matches the lists by position: tables {A, B} with fields {x, y} give A to x and B to y. When a
// table is repeated its last field wins, as insert replaces the earlier value. Lists of unequal
// length throw before anything is assigned to a column.
QHash<QString, QString> pairUp(const QStringList& tables, const QStringList& fields)
{
    if (tables.size() != fields.size())
        throw standin::HostError("a column needs one field for each of its tables");
    QHash<QString, QString> fieldOfTable;
    for (int index = 0; index < tables.size(); ++index)
        fieldOfTable.insert(tables[index], fields[index]);
    return fieldOfTable;
}

} // namespace

bool PMXBaseGridSettingUtils::addColSetting(MBTGridSetting* setting, const QString& identity, const QString& visible,
                                            const QString& caption, const QStringList& tables,
                                            const QStringList& fields, const QStringList& editFields,
                                            TRVCellSuitType suitType, const QString& anchor, int width,
                                            TRVHorzAlignment alignment)
{
    const QJsonArray call = {"addColSetting",  identity,      visible, caption, json(tables),  json(fields),
                             json(editFields), int(suitType), anchor,  width,   int(alignment)};
    return perform(setting, call, [&](GridSetting& grid) {
        const int anchorIndex = grid.indexOf(anchor);
        // The new column needs an existing anchor and an identity not yet in use, because the
        // other operations find columns by identity.
        if (anchorIndex < 0 || grid.indexOf(identity) >= 0)
            return false;

        Column column;
        column.id = identity;
        column.visible = visible == "True";
        // The title needs one slot for each title row. The caption goes in the bottom slot, and
        // those above it stay blank and ungrouped. With no title rows there is no slot to fill.
        column.title.resize(grid.titleRows);
        if (!column.title.empty())
            column.title.back().text = caption;
        column.fieldOfTable = pairUp(tables, fields);
        column.numberFormat = suitType == TRVCellSuitType::Amount ? "0.00" : "";
        column.width = width > 0 ? width : Column::defaultWidth;
        column.alignment = alignment;
        // With the anchor at index 2 the new column lands at 3. pairUp has already run, so an
        // exception from it leaves the columns untouched.
        grid.columns.insert(grid.columns.begin() + anchorIndex + 1, column);
        return true;
    });
}

bool PMXBaseGridSettingUtils::changeColSetting(MBTGridSetting* setting, const QString& identity,
                                               const QStringList& tables, const QStringList& fields,
                                               const QStringList& editFields)
{
    return performOnColumn(setting, {"changeColSetting", identity, json(tables), json(fields), json(editFields)},
                           [&](Column& column) { column.fieldOfTable = pairUp(tables, fields); });
}

void PMXBaseGridSettingUtils::deleteColSetting(MBTGridSetting* setting, const QString& identity)
{
    perform(setting, {"deleteColSetting", identity}, [&](GridSetting& grid) {
        const int index = grid.indexOf(identity);
        if (index >= 0)
            grid.columns.erase(grid.columns.begin() + index);
        return index >= 0;
    });
}

void PMXBaseGridSettingUtils::moveCol(MBTGridSetting* setting, const QString& identity, const QString& anchor)
{
    perform(setting, {"moveCol", identity, anchor}, [&](GridSetting& grid) {
        const int index = grid.indexOf(identity);
        // A column that is its own anchor is refused, since erasing it would leave no anchor to
        // find.
        if (index < 0 || grid.indexOf(anchor) < 0 || identity == anchor)
            return false;

        const Column column = grid.columns[index];
        grid.columns.erase(grid.columns.begin() + index);
        // Erasing shifts the later columns, so the anchor is looked up again. Moving A behind C in
        // A B C D leaves B C D with C at 1, and inserting at 2 gives B C A D.
        grid.columns.insert(grid.columns.begin() + grid.indexOf(anchor) + 1, column);
        return true;
    });
}

void PMXBaseGridSettingUtils::changeCaption(MBTGridSetting* setting, const QString& identity, const QString& caption,
                                            int titleRow, bool refresh)
{
    perform(setting, {"changeCaption", identity, caption, titleRow, refresh}, [&](GridSetting& grid) {
        const int index = grid.indexOf(identity);
        if (index < 0 || titleRow < 0 || titleRow >= grid.titleRows)
            return false;
        // Replaces the whole slot, so the group falls back to 0 and the cell leaves any merged
        // heading it was part of.
        grid.columns[index].title[titleRow] = {caption};
        return true;
    });
}

bool PMXBaseGridSettingUtils::setColVisible(MBTGridSetting* setting, const QString& identity, bool visible)
{
    return performOnColumn(setting, {"setColVisible", identity, visible},
                           [&](Column& column) { column.visible = visible; });
}

void PMXBaseGridSettingUtils::setColWidth(MBTGridSetting* setting, const QString& identity, int width)
{
    performOnColumn(setting, {"setColWidth", identity, width}, [&](Column& column) { column.width = width; });
}

void PMXBaseGridSettingUtils::setColDisplayExpr(MBTGridSetting* setting, const QString& identity, const QString& table,
                                                const QString& expression)
{
    // An earlier expression for the same table is replaced, while those of other tables stay.
    performOnColumn(setting, {"setColDisplayExpr", identity, table, expression},
                    [&](Column& column) { column.expressionOfTable.insert(table, expression); });
}

void PMXBaseGridSettingUtils::setHorzAlignment(MBTGridSetting* setting, const QString& identity,
                                               TRVHorzAlignment alignment)
{
    performOnColumn(setting, {"setHorzAlignment", identity, int(alignment)},
                    [&](Column& column) { column.alignment = alignment; });
}

int PMXBaseGridSettingUtils::indexOfCol(MBTGridSetting* setting, const QString& identity)
{
    int index = -1;
    perform(setting, {"indexOfCol", identity}, [&](const GridSetting& grid) {
        index = grid.indexOf(identity);
        // Returns true even for an absent column: -1 is a valid answer here, so the query is not
        // recorded as a miss.
        return true;
    });
    return index;
}

void PMXBaseGridSettingUtils::deleteTitleRow(MBTGridSetting* setting, int titleRow)
{
    perform(setting, {"deleteTitleRow", titleRow}, [&](GridSetting& grid) {
        if (titleRow < 0 || titleRow >= grid.titleRows)
            return false;
        // The row count and the columns' slots must change together, because titleRows bounds the
        // index into title in changeCaption. Deleting the one remaining row is allowed and leaves
        // zero.
        --grid.titleRows;
        for (Column& column : grid.columns) {
            column.title.erase(column.title.begin() + titleRow);
            column.fillsTitleHeight = false;
        }
        return true;
    });
}

void PMXBaseGridSettingUtils::addOneTitleRow(MBTGridSetting* setting, int titleRow)
{
    perform(setting, {"addOneTitleRow", titleRow}, [&](GridSetting& grid) {
        // An index equal to titleRows is accepted here, unlike in deleteTitleRow, and adds a blank
        // row at the bottom.
        if (titleRow < 0 || titleRow > grid.titleRows)
            return false;
        ++grid.titleRows;
        for (Column& column : grid.columns) {
            column.title.emplace(column.title.begin() + titleRow);
            column.fillsTitleHeight = false;
        }
        return true;
    });
}

void PMXBaseGridSettingUtils::combTitleCellHorizontal(MBTGridSetting* setting, const QString& caption,
                                                      const QString& first, const QString& last)
{
    perform(setting, {"combTitleCellHorizontal", caption, first, last}, [&](GridSetting& grid) {
        const int from = grid.indexOf(first);
        const int to = grid.indexOf(last);
        // An absent last column gives -1, which is below any valid first index, so the second test
        // refuses it as well as a reversed range.
        if (from < 0 || to < from || grid.titleRows == 0)
            return false;
        // A fresh number for each heading keeps two adjacent headings apart, even with the same
        // caption, since neighbours merge by group.
        ++grid.titleGroups;
        for (int index = from; index <= to; ++index) {
            grid.columns[index].title.front() = {caption, grid.titleGroups};
            grid.columns[index].fillsTitleHeight = false;
        }
        return true;
    });
}

void PMXBaseGridSettingUtils::combTitleCellVertical(MBTGridSetting* setting)
{
    perform(setting, {"combTitleCellVertical"}, [](GridSetting& grid) {
        grid.mergeUngroupedTitles();
        return true;
    });
}
