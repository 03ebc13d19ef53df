#include "service/UpdatePlugin.h"

#include "service/ExtensionLists.h"

ITRVBizServicePluginFacade* RKAQelvarUpdatePlugin::getBizServicePluginFacade()
{
    return nullptr;
}

void RKAQelvarUpdatePlugin::doRegister()
{
    removeReplacedUpdatePlugins();

    if (IRKAUpdateService* audit = auditUpdateService()) {
        m_buildCheck = new RKAQelvarCustomJobModelBuildPlugin;
        appendIfAbsent(audit, &IRKAUpdateService::getCustomJobModelBuildPlugins, m_buildCheck);
    }
}

void RKAQelvarUpdatePlugin::unRegister()
{
    eraseAndDelete(auditUpdateService(), &IRKAUpdateService::getCustomJobModelBuildPlugins, m_buildCheck);
}

// What is erased here stays the host's, so it is not deleted. It is not put back either.
void RKAQelvarUpdatePlugin::removeReplacedUpdatePlugins()
{
    const auto isNonActualEstimateStep = [](IPMXAfterJobUpdatePlugin* step) {
        return dynamic_cast<PMXAfterJobUpdateOnNonActualEstiPlugin*>(step) != nullptr;
    };
    PMXExtensionList<IPMXAfterJobUpdatePlugin>& steps = getUpdateService()->getAfterJobUpdatePlugins();
    steps.erase(std::remove_if(steps.begin(), steps.end(), isNonActualEstimateStep), steps.end());

    if (IRKAUpdateService* audit = auditUpdateService())
        audit->getAuditUpdatePlugins().clear();
}

IRKAUpdateService* RKAQelvarUpdatePlugin::auditUpdateService() const
{
    return dynamic_cast<IRKAUpdateService*>(getUpdateService());
}
