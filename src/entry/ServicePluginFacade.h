#pragma once

#include <HostServicePlugins.h>

/// Gives the host the region's plug-in for each data service that it opens.
class RKAQelvarServicePluginFacade final : public IRKAServicePluginFacade
{
public:
    ITRVRegionServicePlugin* createServicePlugin(ITRVService* service, ITRVServicePlugin* hostPlugin) override;
};
