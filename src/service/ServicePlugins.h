#pragma once

#include "service/BusinessFacades.h"
#include "service/ProjectChecks.h"

#include <HostServicePlugins.h>

#include <memory>

class RKAQelvarServicePlugin : public PMXRegionServicePlugin
{
public:
    using PMXRegionServicePlugin::PMXRegionServicePlugin;

    ITRVBizServicePluginFacade* getBizServicePluginFacade() override;
    void doRegister() override;
    void unRegister() override;
};

/// For a budget-audit job and for a settlement job of either contract kind.
class RKAQelvarJobServicePlugin final : public RKAQelvarServicePlugin
{
public:
    RKAQelvarJobServicePlugin(ITRVServicePlugin* hostPlugin, ITRVService* service);

    ITRVBizServicePluginFacade* getBizServicePluginFacade() override;

private:
    std::unique_ptr<RKAQelvarJobServiceFacade> m_facade;
    IPMXJobService* m_jobService;
};

/// For a budget-audit bid and for a settlement bid.
class RKAQelvarBidServicePlugin final : public RKAQelvarServicePlugin
{
public:
    RKAQelvarBidServicePlugin(ITRVServicePlugin* hostPlugin, ITRVService* service);

    ITRVBizServicePluginFacade* getBizServicePluginFacade() override;

private:
    std::unique_ptr<RKAQelvarBidServiceFacade> m_facade;
    IPMXBidService* m_bidService;
};

/// Has the region check the two projects of each new comparison.
class RKAQelvarNewJobServicePlugin final : public PMXRegionServicePlugin
{
public:
    RKAQelvarNewJobServicePlugin(ITRVServicePlugin* hostPlugin, ITRVService* service);

    ITRVBizServicePluginFacade* getBizServicePluginFacade() override;
    void doRegister() override;
    void unRegister() override;

private:
    IRKANewJobService* m_newJobService;
    std::unique_ptr<RKAQelvarBuildNewCompareRKAPlugin> m_compareCheck;
};
