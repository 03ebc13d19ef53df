#include "services/Registration.h"

#include "common/Faults.h"
#include "common/Journal.h"

namespace standin {

Registration::Registration(IRKAServicePluginFacade& facade, ITRVService& service, ITRVServicePlugin* hostPlugin)
    : m_servicePlugin(facade.createServicePlugin(&service, hostPlugin))
{
    if (!m_servicePlugin)
        return;
    m_servicePlugin->doRegister();

    if (ITRVBizServicePluginFacade* businessFacade = m_servicePlugin->getBizServicePluginFacade())
        m_projectPlugin.reset(businessFacade->createBizServicePlugin(hostPlugin));
    if (m_projectPlugin)
        m_projectPlugin->doRegister();
}

void Registration::Unregister::operator()(ITRVRegionServicePlugin* plugin) const
{
    plugin->unRegister();
    delete plugin;
}

} // namespace standin

PMXRegionServicePlugin::PMXRegionServicePlugin(ITRVServicePlugin* hostPlugin, ITRVService* service)
    : m_hostPlugin(hostPlugin), m_service(service)
{
    standin::hostCall();
}

void PMXRegionServicePlugin::doRegister()
{
    standin::hostCall();
    standin::journal().events << "PMXRegionServicePlugin::doRegister";
}

void PMXRegionServicePlugin::unRegister()
{
    standin::journal().events << "PMXRegionServicePlugin::unRegister";
}

PMXUpdateServicePlugin::PMXUpdateServicePlugin(ITRVServicePlugin* hostPlugin, ITRVService* service)
    : PMXRegionServicePlugin(hostPlugin, service), m_updateService(dynamic_cast<IPMXUpdateService*>(service))
{
}
