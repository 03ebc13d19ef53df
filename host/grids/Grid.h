#pragma once

#include "grids/GridSetting.h"

#include <HostGridEvents.h>

class ITRVGridFrameExtension;

namespace standin {

/// A grid without its widget: a layout, rows, and the chain of handlers that has the last word on each cell.
class Grid final : public MBTGridDataSource
{
public:
    explicit Grid(GridSetting baseLayout);

    /// Starts from a fresh copy of the base layout and lets the extension, if any, change it.
    void layOut(ITRVGridFrameExtension* extension);
    const GridSetting& baseLayout() const { return m_baseLayout; }
    const GridSetting& setting() const { return m_setting; }
    const TRVColSetting* colSetting(int col) const override;

    void setViews(const QList<MBTView>& views);
    int rowCount() const { return int(m_rows.size()); }
    /// Empty when there is no such row.
    MBTRecord record(int row) const;

    // `col` counts the hidden columns too.
    QVariant cellValue(int row, int col) const;
    QString cellText(int row, int col) const;
    /// Left, Right or Centre.
    TRVHorzAlignment cellAlignment(int row, int col) const;

    TRVGridEventHandler& eventHandler() { return m_eventHandler; }

private:
    MBTField fieldAt(int row, int col) const;

    GridSetting m_baseLayout;
    GridSetting m_setting;
    std::vector<MBTRecord> m_rows;
    TRVGridEventHandler m_eventHandler{this};
};

} // namespace standin
