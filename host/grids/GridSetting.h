#pragma once

#include "common/Journal.h"

#include <HostGridSetting.h>

#include <QHash>

#include <vector>

namespace standin {

/// A column's cell in one title row. Neighbours with the same group (other than 0) are merged.
struct TitleSlot
{
    QString text;
    int group = 0;
};

struct Column final : TRVColSetting
{
    static constexpr int defaultWidth = 90;

    QString id;
    std::vector<TitleSlot> title; ///< From the top row down.
    bool fillsTitleHeight = false;
    bool visible = true;
    int width = defaultWidth;
    TRVHorzAlignment alignment = TRVHorzAlignment::General;
    QString numberFormat;
    QHash<QString, QString> fieldOfTable;
    QHash<QString, QString> expressionOfTable;

    QString identity() const override;
};

/// A cell of the title as it is drawn. Its columns count the visible ones only.
struct TitleCell
{
    QString text;
    int row = 0;
    int rowSpan = 1;
    int column = 0;
    int columnSpan = 1;
};

class GridSetting final : public MBTGridSetting
{
public:
    /// Reads a layout file: {"tables": [...], "columns": [{"id": ..., "caption": ..., ...}, ...]}.
    /// The title has two rows when any column names a "group".
    static GridSetting load(const QString& path);

    void setFixedEditCols(int count) override;

    /// -1 when absent.
    int indexOf(const QString& identity) const;
    /// Indexes into `columns`.
    std::vector<int> visibleColumns() const;
    /// From left to right within each row, the top row first.
    std::vector<TitleCell> titleCells() const;

    void mergeUngroupedTitles();

    QStringList tables; ///< Whose rows the grid shows.
    std::vector<Column> columns;
    int titleRows = 1;
    int titleGroups = 0;
    int fixedEditCols = 0;
    std::vector<LayoutCall> calls;
};

} // namespace standin
