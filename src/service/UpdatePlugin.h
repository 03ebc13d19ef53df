#pragma once

#include "service/ProjectChecks.h"

#include <HostServicePlugins.h>

/// Takes the steps that the region does not want out of the host's project update, and has it refuse to build the
/// model of an old-tax-rate job.
class RKAQelvarUpdatePlugin final : public PMXUpdateServicePlugin
{
public:
    using PMXUpdateServicePlugin::PMXUpdateServicePlugin;

    ITRVBizServicePluginFacade* getBizServicePluginFacade() override;
    void doRegister() override;
    void unRegister() override;

private:
    void removeReplacedUpdatePlugins();
    /// Null when the update service is not the audit product's.
    IRKAUpdateService* auditUpdateService() const;

    /// Only unRegister deletes it: should the host skip that, its list still holds a live object.
    RKAQelvarCustomJobModelBuildPlugin* m_buildCheck = nullptr;
};
