/*
 * Loads a grid's columns from a JSON file and works out the cells of its title. Each column holds
 * one title slot per title row, the group above the caption when the file uses groups. load fills
 * the slots, mergeUngroupedTitles marks the columns without a group, and titleCells joins
 * neighbouring slots of one group into wider cells.
 */
#include "grids/GridSetting.h"

#include "common/Faults.h"
#include "common/JsonFile.h"

#include <algorithm>

namespace standin {

namespace {

Column readColumn(const JsonNode& node, const QStringList& tables)
{
    Column column;
    column.id = node["id"].text();
    column.title = {{node["caption"].text()}};
    column.visible = !node.flagOr("hidden", false);
    column.width = node.integerOr("width", Column::defaultWidth);
    if (column.width < 1 || column.width > 1000)
        node.fail("the width of " + column.id + " is out of range");
    column.alignment = node.flagOr("centred", false) ? TRVHorzAlignment::Centre : TRVHorzAlignment::General;
    column.numberFormat = node.textOr("format", {});
    if (node.has("field")) {
        // The file names one field per column, which is entered for every table of the grid.
        for (const QString& table : tables)
            column.fieldOfTable.insert(table, node["field"].text());
    }
    return column;
}

} // namespace

QString Column::identity() const
{
    // Counted as a host call, so the code here reads id directly instead.
    hostCall();
    return id;
}

GridSetting GridSetting::load(const QString& path)
{
    const JsonNode file = JsonNode::load(path);
    const std::vector<JsonNode> nodes = file["columns"].items();
    // One column with a group gives the whole grid a second title row, so this must be known
    // before any column is built.
    const bool grouped =
        std::any_of(nodes.begin(), nodes.end(), [](const JsonNode& node) { return node.has("group"); });

    GridSetting setting;
    setting.tables = file["tables"].texts();
    setting.fixedEditCols = file.integerOr("fixedEditCols", 0);
    setting.titleRows = grouped ? 2 : 1;

    QStringList groups;
    for (const JsonNode& node : nodes) {
        Column column = readColumn(node, setting.tables);
        if (grouped) {
            const QString group = node.textOr("group", {});
            if (!group.isEmpty() && !groups.contains(group))
                groups << group;
            // Groups are numbered from 1 in order of first appearance. A column without one gets
            // -1 + 1 = 0, so groups A, none, A, B give 1, 0, 1, 2.
            column.title.insert(column.title.begin(), {group, groups.indexOf(group) + 1});
        }
        setting.columns.push_back(column);
    }
    setting.titleGroups = groups.size();
    // Needs the final titleRows and all columns, so it comes last.
    setting.mergeUngroupedTitles();
    return setting;
}

void GridSetting::setFixedEditCols(int count)
{
    hostCall();
    calls.push_back({{"setFixedEditCols", count}});
    fixedEditCols = count;
}

int GridSetting::indexOf(const QString& identity) const
{
    const auto found =
        std::find_if(columns.begin(), columns.end(), [&](const Column& column) { return column.id == identity; });
    return found == columns.end() ? -1 : int(found - columns.begin());
}

std::vector<int> GridSetting::visibleColumns() const
{
    std::vector<int> indexes;
    for (int index = 0; index < int(columns.size()); ++index) {
        if (columns[index].visible)
            indexes.push_back(index);
    }
    return indexes;
}

std::vector<TitleCell> GridSetting::titleCells() const
{
    // Positions count visible columns only, so a hidden column does not split the group around it.
    const std::vector<int> visible = visibleColumns();
    std::vector<TitleCell> cells;
    for (int row = 0; row < titleRows; ++row) {
        int openGroup = 0;
        for (int position = 0; position < int(visible.size()); ++position) {
            const Column& column = columns[visible[position]];
            const TitleSlot& slot = column.title[row];
            // A column that fills the height adds its one cell in the first row and nothing in
            // later rows.
            if (column.fillsTitleHeight) {
                if (row == 0)
                    cells.push_back({column.title.back().text, 0, titleRows, position});
            } else if (slot.group != 0 && slot.group == openGroup) {
                // Only direct neighbours join. Visible groups 1, 1, 0, 1 give a cell two columns
                // wide, the ungrouped column, and then a new cell for group 1.
                ++cells.back().columnSpan;
            } else {
                cells.push_back({slot.text, row, 1, position});
            }
            openGroup = slot.group;
        }
    }
    return cells;
}

void GridSetting::mergeUngroupedTitles()
{
    for (Column& column : columns) {
        // The last slot is the caption and is left out of the test. With a single title row there
        // is nothing to merge, and the mark is false.
        column.fillsTitleHeight = titleRows > 1
                                  && std::all_of(column.title.begin(), column.title.end() - 1,
                                                 [](const TitleSlot& slot) { return slot.text.isEmpty(); });
    }
}

} // namespace standin
