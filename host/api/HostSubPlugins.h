#pragma once

#include "HostTables.h"

#include <vector>

class IPMXService;
class MBTCustomRowNode;

/// The sub-plug-ins of one extension point. The host owns the list, but not its entries.
template <class Interface>
using PMXExtensionList = std::vector<Interface*>;

class HOST_API IRKAMatchSSNXFPlugin
{
public:
    virtual ~IRKAMatchSSNXFPlugin() = default;
    virtual QString getMatchFileName(int tableKind) = 0;
};

class HOST_API IRKACustomNamePlugin
{
public:
    virtual ~IRKACustomNamePlugin() = default;
    virtual void customizeName(QString name, QString& customName) = 0;
};

class HOST_API IRKAChangeGrossRateTplFileNamePlugin
{
public:
    virtual ~IRKAChangeGrossRateTplFileNamePlugin() = default;
    virtual QString changeTplFileName(MBTRecord record, QString fileName, QString folder) = 0;
};

class HOST_API IPMXQuerySummaryIDPlugin
{
public:
    virtual ~IPMXQuerySummaryIDPlugin() = default;
    virtual bool querySummaryID(MBTModel model, int& summaryID) = 0;
};

class HOST_API IPMXCustomProjectPreviewCellValuePlugin
{
public:
    virtual ~IPMXCustomProjectPreviewCellValuePlugin() = default;
    virtual void getPreviewCellValue(QString identity, MBTCustomRowNode* node, MBTRecord record, QVariant& value,
                                     MBTField field, bool& handled) = 0;
};

class HOST_API IPMXJobCanTransferRKAPlugin
{
public:
    virtual ~IPMXJobCanTransferRKAPlugin() = default;
    virtual void checkCanTransfer(IPMXService* service, QString& message) = 0;
};

/// Alone among these interfaces it has no virtual destructor: delete the concrete class.
class HOST_API IPMXCanBidTransferRKAPlugin
{
public:
    virtual void checkCanTransfer(IPMXService* service, QString& message) = 0;

protected:
    ~IPMXCanBidTransferRKAPlugin() = default;
};

class HOST_API IPMXQueryCanAddJobToBidPluginEx
{
public:
    virtual ~IPMXQueryCanAddJobToBidPluginEx() = default;
    virtual void queryCanAddJobToBid(MBTModel job, bool& canAdd) = 0;
};

class HOST_API IRKABuildNewCompareRKAPlugin
{
public:
    virtual ~IRKABuildNewCompareRKAPlugin() = default;
    virtual void checkCanBuildNewCompare(MBTModel first, MBTModel second, bool& ok) = 0;
};

class HOST_API IRKACustomJobModelBuildPlugin
{
public:
    virtual ~IRKACustomJobModelBuildPlugin() = default;
    virtual void buildCustomJobModel(IPMXService* service, MBTRecord node, MBTModel source, MBTModel job) = 0;
};

class HOST_API IPMXAfterJobUpdatePlugin
{
public:
    virtual ~IPMXAfterJobUpdatePlugin() = default;
};

class HOST_API PMXAfterJobUpdateOnNonActualEstiPlugin : public IPMXAfterJobUpdatePlugin
{};

class HOST_API IRKAAuditUpdatePlugin
{
public:
    virtual ~IRKAAuditUpdatePlugin() = default;
};
