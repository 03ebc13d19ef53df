#pragma once

#include "HostGridSetting.h"
#include "HostTables.h"

#include <QObject>

#include <vector>

class MBTCustomRowNode;

class HOST_API MBTGridDataSource
{
public:
    virtual ~MBTGridDataSource() = default;
    /// Hidden columns count. Throws when there is no such column.
    virtual const TRVColSetting* colSetting(int col) const = 0;
};

class HOST_API MBTQueryCellValueEvent
{
public:
    virtual ~MBTQueryCellValueEvent() = default;

    /// `value` arrives as the grid's own, and the grid shows what comes back. `handled` only ends the chain.
    virtual void onQueryCellValue(MBTCustomRowNode* node, int col, MBTField field, MBTRecord record, QVariant& value,
                                  bool& handled) = 0;
};

/// A grid's own handler holds a chain of further handlers, which it does not own.
class HOST_API TRVGridEventHandler : public QObject, public MBTQueryCellValueEvent
{
public:
    explicit TRVGridEventHandler(const MBTGridDataSource* dataSource = nullptr);

    /// Gives the handler this grid's data source. A handler that is already in the chain is ignored.
    void addHandler(TRVGridEventHandler* handler);
    void removeHandler(TRVGridEventHandler* handler);
    const std::vector<TRVGridEventHandler*>& handlers() const { return m_handlers; }

    /// Leaves the cell as it is.
    void onQueryCellValue(MBTCustomRowNode* node, int col, MBTField field, MBTRecord record, QVariant& value,
                          bool& handled) override;

protected:
    const MBTGridDataSource* dataSource() const { return m_dataSource; }

private:
    const MBTGridDataSource* m_dataSource;
    std::vector<TRVGridEventHandler*> m_handlers;
};

class HOST_API PMXBaseCommonGridEventHandler : public TRVGridEventHandler
{};

class HOST_API PMXGridEventHandler : public PMXBaseCommonGridEventHandler
{};

class HOST_API RKAGridEventHandler : public PMXGridEventHandler
{};
