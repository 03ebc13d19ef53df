/*
 * Creates the region's job or bid project plug-in for a host plug-in of the matching kind, and
 * returns null for other kinds.
 */
#include "service/BusinessFacades.h"

#include "service/ProjectServicePlugins.h"

ITRVRegionServicePlugin* RKAQelvarJobServiceFacade::createBizServicePlugin(ITRVServicePlugin* hostProjectPlugin)
{
    // The cast also yields null for a null plug-in, so that case returns null too.
    if (!dynamic_cast<IPMXJobProjectServicePlugin*>(hostProjectPlugin))
        return nullptr;
    return new RKAQelvarJobProjectServicePlugin(hostProjectPlugin, m_jobService);
}

ITRVRegionServicePlugin* RKAQelvarBidServiceFacade::createBizServicePlugin(ITRVServicePlugin* hostProjectPlugin)
{
    if (!dynamic_cast<IPMXBidProjectServicePlugin*>(hostProjectPlugin))
        return nullptr;
    return new RKAQelvarBidProjectServicePlugin(hostProjectPlugin, m_bidService);
}
