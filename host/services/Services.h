#pragma once

#include "common/Faults.h"
#include "services/Project.h"

#include <HostNormConversion.h>
#include <HostServices.h>

namespace standin {

class ProjectService : public virtual IPMXService
{
public:
    IPMXProject* getProject() override
    {
        hostCall();
        return &project;
    }

    IPMXRegionInfo* getRegionInfo() override
    {
        hostCall();
        return &project;
    }

    Project project;
};

/// Refuses a locked item, and a factor that would make a price infinite.
class NormItemService final : public IPMXNormItemService
{
public:
    bool multiply(MBTRecord normItem, double factor) override;
};

/// `Kind` is IPMXJobService or one of the audit product's job interfaces.
template <class Kind>
class JobService : public ProjectService, public virtual Kind
{
public:
    IPMXNormItemService* getNormItemService() override
    {
        hostCall();
        return &m_normItems;
    }

private:
    NormItemService m_normItems;
};

/// `Kind` is one of the audit product's bid interfaces.
template <class Kind>
class BidService : public ProjectService, public virtual Kind, public IPMXBidTransfer
{
public:
    IPMXBidTransfer* getBidTransfer() override { return this; }
    PMXExtensionList<IPMXCanBidTransferRKAPlugin>& getCanBidTransferRKAPlugins() override { return transferChecks; }

    PMXExtensionList<IPMXCanBidTransferRKAPlugin> transferChecks;
};

class NewJobService : public virtual IRKANewJobService
{
public:
    PMXExtensionList<IRKABuildNewCompareRKAPlugin>& getBuildNewCompareRKAPlugins() override { return compareChecks; }

    PMXExtensionList<IRKABuildNewCompareRKAPlugin> compareChecks;
};

class UpdateService : public virtual IPMXUpdateService
{
public:
    PMXExtensionList<IPMXAfterJobUpdatePlugin>& getAfterJobUpdatePlugins() override { return afterUpdateSteps; }

    PMXExtensionList<IPMXAfterJobUpdatePlugin> afterUpdateSteps;
};

class AuditUpdateService : public UpdateService, public virtual IRKAUpdateService
{
public:
    PMXExtensionList<IRKAAuditUpdatePlugin>& getAuditUpdatePlugins() override { return auditUpdates; }
    PMXExtensionList<IRKACustomJobModelBuildPlugin>& getCustomJobModelBuildPlugins() override { return buildChecks; }

    PMXExtensionList<IRKAAuditUpdatePlugin> auditUpdates;
    PMXExtensionList<IRKACustomJobModelBuildPlugin> buildChecks;
};

} // namespace standin
