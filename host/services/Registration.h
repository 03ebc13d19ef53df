#pragma once

#include <HostServicePlugins.h>

#include <memory>

namespace standin {

/// Takes a data service along the whole road while it lives: the region's service plug-in, its business facade and
/// its project plug-in, each registered in turn. Its end unregisters and deletes them in the opposite order.
class Registration
{
public:
    Registration(IRKAServicePluginFacade& facade, ITRVService& service, ITRVServicePlugin* hostPlugin = nullptr);

private:
    struct Unregister
    {
        void operator()(ITRVRegionServicePlugin* plugin) const;
    };

    std::unique_ptr<ITRVRegionServicePlugin, Unregister> m_servicePlugin;
    std::unique_ptr<ITRVRegionServicePlugin, Unregister> m_projectPlugin;
};

} // namespace standin
