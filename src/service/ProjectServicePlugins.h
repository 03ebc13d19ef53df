#pragma once

#include "service/ProjectChecks.h"
#include "service/RegionalAnswers.h"

#include <HostServicePlugins.h>

/// Puts the region's sub-plug-ins into the host's lists for one project.
///
/// Only unRegister deletes them, never a destructor, hence the plain pointers: should the host skip unRegister, its
/// lists still hold live objects.
class RKAQelvarBaseProjectServicePlugin : public PMXRegionServicePlugin
{
public:
    RKAQelvarBaseProjectServicePlugin(ITRVServicePlugin* hostPlugin, ITRVService* service);

    ITRVBizServicePluginFacade* getBizServicePluginFacade() override;
    void doRegister() override;
    void unRegister() override;

private:
    IRKAProjectServicePlugin* m_projectPlugin;
    IPMXService* m_projectService;
    RKAQelvarMatchSSNXFPlugin* m_matchWindow = nullptr;
    RKAQelvarCustomNamePlugin* m_customName = nullptr;
};

class RKAQelvarJobProjectServicePlugin final : public RKAQelvarBaseProjectServicePlugin
{
public:
    RKAQelvarJobProjectServicePlugin(ITRVServicePlugin* hostPlugin, ITRVService* service);

    void doRegister() override;
    void unRegister() override;

private:
    /// Null for a settlement job, which has no gross-rate templates.
    IRKAYSJobProjectServicePlugin* budgetJobPlugin() const;

    RKAQelvarChangeGrossRateTplFileNamePlugin* m_grossRateTemplate = nullptr;
    RKAQelvarQuerySummaryIDPlugin* m_summaryID = nullptr;
    IPMXJobProjectServicePlugin* m_jobPlugin;
    RKAQelvarJobCanTransferRKAPlugin* m_transferCheck = nullptr;
};

class RKAQelvarBidProjectServicePlugin final : public RKAQelvarBaseProjectServicePlugin
{
public:
    RKAQelvarBidProjectServicePlugin(ITRVServicePlugin* hostPlugin, ITRVService* service);

    void doRegister() override;
    void unRegister() override;

private:
    /// Null when the data service is no audit bid.
    IPMXBidTransfer* bidTransfer() const;

    IPMXBidProjectServicePlugin* m_bidPlugin;
    IRKABidService* m_auditBidService;
    RKAQelvarBidCanTransferRKAPlugin* m_transferCheck = nullptr;
    RKAQelvarYSCustomProjectPreviewCellValuePlugin* m_previewCells = nullptr;
    RKAQelvarPMXQueryCanAddJobToBidPluginEx* m_addJobCheck = nullptr;
};
