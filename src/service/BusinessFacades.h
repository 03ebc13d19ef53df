#pragma once

#include <HostServicePlugins.h>

// A business facade puts the region's project plug-in beside the host's own, when that is of the facade's kind.

class RKAQelvarJobServiceFacade final : public ITRVBizServicePluginFacade
{
public:
    explicit RKAQelvarJobServiceFacade(IPMXJobService* jobService) : m_jobService(jobService) {}

    ITRVRegionServicePlugin* createBizServicePlugin(ITRVServicePlugin* hostProjectPlugin) override;

private:
    IPMXJobService* m_jobService;
};

class RKAQelvarBidServiceFacade final : public ITRVBizServicePluginFacade
{
public:
    explicit RKAQelvarBidServiceFacade(IPMXBidService* bidService) : m_bidService(bidService) {}

    ITRVRegionServicePlugin* createBizServicePlugin(ITRVServicePlugin* hostProjectPlugin) override;

private:
    IPMXBidService* m_bidService;
};
