/*
 * Picks a plug-in by testing the service's interfaces in turn, and the first match wins. The new
 * plug-in receives both the host's plug-in and the service. A service that passes no test, a null
 * one included, gets a null pointer.
 */
#include "entry/ServicePluginFacade.h"

#include "entry/TypeTest.h"
#include "service/ServicePlugins.h"
#include "service/UpdatePlugin.h"

ITRVRegionServicePlugin* RKAQelvarServicePluginFacade::createServicePlugin(ITRVService* service,
                                                                           ITRVServicePlugin* hostPlugin)
{
    // One service may implement several of these interfaces, so the order matters.
    if (is<IRKAYSJobService>(service))
        return new RKAQelvarJobServicePlugin(hostPlugin, service);
    if (is<IRKAYSBidService>(service))
        return new RKAQelvarBidServicePlugin(hostPlugin, service);
    // Both JS job kinds share the plug-in class that a YS job gets above.
    if (is<IRKAJSHTWJobService>(service) || is<IRKAJSHTNJobService>(service))
        return new RKAQelvarJobServicePlugin(hostPlugin, service);
    if (is<IRKAJSBidService>(service))
        return new RKAQelvarBidServicePlugin(hostPlugin, service);
    if (is<IPMXUpdateService>(service))
        return new RKAQelvarUpdatePlugin(hostPlugin, service);
    // Tested last: a service that is also a YS job has already left with the job plug-in.
    if (is<IRKANewJobService>(service))
        return new RKAQelvarNewJobServicePlugin(hostPlugin, service);
    return nullptr;
}
