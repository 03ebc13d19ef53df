#pragma once

#include "HostServices.h"

/// The host's own plug-in for a data service or a project.
class HOST_API ITRVServicePlugin
{
public:
    virtual ~ITRVServicePlugin() = default;
};

class HOST_API IRKAProjectServicePlugin : public virtual ITRVServicePlugin
{
public:
    virtual PMXExtensionList<IRKAMatchSSNXFPlugin>& getMatchSSNXFPlugins() = 0;
    virtual PMXExtensionList<IRKACustomNamePlugin>& getCustomNamePlugins() = 0;
};

class HOST_API IPMXJobProjectServicePlugin : public virtual ITRVServicePlugin
{
public:
    virtual PMXExtensionList<IPMXQuerySummaryIDPlugin>& getQuerySummaryIDPlugins() = 0;
    virtual PMXExtensionList<IPMXJobCanTransferRKAPlugin>& getJobCanTransferRKAPlugins() = 0;
};

class HOST_API IRKAYSJobProjectServicePlugin : public virtual ITRVServicePlugin
{
public:
    virtual PMXExtensionList<IRKAChangeGrossRateTplFileNamePlugin>& getChangeGrossRateTplFileNamePlugins() = 0;
};

class HOST_API IPMXBidProjectServicePlugin : public virtual ITRVServicePlugin
{
public:
    virtual PMXExtensionList<IPMXCustomProjectPreviewCellValuePlugin>& getCustomProjectPreviewCellValuePlugins() = 0;
    virtual PMXExtensionList<IPMXQueryCanAddJobToBidPluginEx>& getQueryCanAddJobToBidPlugins() = 0;
};

class ITRVBizServicePluginFacade;

/// A region's plug-in. The host calls doRegister once, then unRegister once, then deletes it.
class HOST_API ITRVRegionServicePlugin
{
public:
    virtual ~ITRVRegionServicePlugin() = default;
    /// Stays the plug-in's own. Null when it has none.
    virtual ITRVBizServicePluginFacade* getBizServicePluginFacade() = 0;
    virtual void doRegister() = 0;
    virtual void unRegister() = 0;
};

class HOST_API ITRVBizServicePluginFacade
{
public:
    virtual ~ITRVBizServicePluginFacade() = default;
    /// The host owns the result, which may be null.
    virtual ITRVRegionServicePlugin* createBizServicePlugin(ITRVServicePlugin* hostProjectPlugin) = 0;
};

class HOST_API PMXRegionServicePlugin : public ITRVRegionServicePlugin
{
public:
    PMXRegionServicePlugin(ITRVServicePlugin* hostPlugin, ITRVService* service);

    void doRegister() override;
    void unRegister() override;

protected:
    ITRVServicePlugin* hostPlugin() const { return m_hostPlugin; }
    ITRVService* service() const { return m_service; }

private:
    ITRVServicePlugin* m_hostPlugin;
    ITRVService* m_service;
};

class HOST_API PMXUpdateServicePlugin : public PMXRegionServicePlugin
{
public:
    PMXUpdateServicePlugin(ITRVServicePlugin* hostPlugin, ITRVService* service);

protected:
    IPMXUpdateService* getUpdateService() const { return m_updateService; }

private:
    IPMXUpdateService* m_updateService;
};

class HOST_API ITRVServicePluginFacade
{
public:
    virtual ~ITRVServicePluginFacade() = default;
    /// The host owns the result, which may be null.
    virtual ITRVRegionServicePlugin* createServicePlugin(ITRVService* service, ITRVServicePlugin* hostPlugin) = 0;
};

class HOST_API IRKAServicePluginFacade : public ITRVServicePluginFacade
{};
