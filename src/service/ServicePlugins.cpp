#include "service/ServicePlugins.h"

#include "service/ExtensionLists.h"

ITRVBizServicePluginFacade* RKAQelvarServicePlugin::getBizServicePluginFacade()
{
    return nullptr;
}

void RKAQelvarServicePlugin::doRegister()
{
    PMXRegionServicePlugin::doRegister();
}

void RKAQelvarServicePlugin::unRegister()
{
    PMXRegionServicePlugin::unRegister();
}

RKAQelvarJobServicePlugin::RKAQelvarJobServicePlugin(ITRVServicePlugin* hostPlugin, ITRVService* service)
    : RKAQelvarServicePlugin(hostPlugin, service), m_jobService(dynamic_cast<IPMXJobService*>(service))
{
}

ITRVBizServicePluginFacade* RKAQelvarJobServicePlugin::getBizServicePluginFacade()
{
    if (!m_facade)
        m_facade = std::make_unique<RKAQelvarJobServiceFacade>(m_jobService);
    return m_facade.get();
}

RKAQelvarBidServicePlugin::RKAQelvarBidServicePlugin(ITRVServicePlugin* hostPlugin, ITRVService* service)
    : RKAQelvarServicePlugin(hostPlugin, service), m_bidService(dynamic_cast<IPMXBidService*>(service))
{
}

ITRVBizServicePluginFacade* RKAQelvarBidServicePlugin::getBizServicePluginFacade()
{
    if (!m_facade)
        m_facade = std::make_unique<RKAQelvarBidServiceFacade>(m_bidService);
    return m_facade.get();
}

RKAQelvarNewJobServicePlugin::RKAQelvarNewJobServicePlugin(ITRVServicePlugin* hostPlugin, ITRVService* service)
    : PMXRegionServicePlugin(hostPlugin, service), m_newJobService(dynamic_cast<IRKANewJobService*>(service))
{
}

ITRVBizServicePluginFacade* RKAQelvarNewJobServicePlugin::getBizServicePluginFacade()
{
    return nullptr;
}

void RKAQelvarNewJobServicePlugin::doRegister()
{
    PMXRegionServicePlugin::doRegister();

    // Replacing a check would delete one that the host's list may still hold.
    if (!m_compareCheck)
        m_compareCheck = std::make_unique<RKAQelvarBuildNewCompareRKAPlugin>();
    appendIfAbsent(m_newJobService, &IRKANewJobService::getBuildNewCompareRKAPlugins, m_compareCheck.get());
}

void RKAQelvarNewJobServicePlugin::unRegister()
{
    PMXRegionServicePlugin::unRegister();
    eraseFromList(m_newJobService, &IRKANewJobService::getBuildNewCompareRKAPlugins, m_compareCheck.get());
}
