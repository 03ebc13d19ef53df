#include "service/ProjectServicePlugins.h"

#include "service/ExtensionLists.h"

RKAQelvarBaseProjectServicePlugin::RKAQelvarBaseProjectServicePlugin(ITRVServicePlugin* hostPlugin,
                                                                     ITRVService* service)
    : PMXRegionServicePlugin(hostPlugin, service), m_projectPlugin(dynamic_cast<IRKAProjectServicePlugin*>(hostPlugin)),
      m_projectService(dynamic_cast<IPMXService*>(service))
{
}

ITRVBizServicePluginFacade* RKAQelvarBaseProjectServicePlugin::getBizServicePluginFacade()
{
    return nullptr;
}

void RKAQelvarBaseProjectServicePlugin::doRegister()
{
    m_matchWindow = new RKAQelvarMatchSSNXFPlugin(m_projectService);
    appendIfAbsent(m_projectPlugin, &IRKAProjectServicePlugin::getMatchSSNXFPlugins, m_matchWindow);

    m_customName = new RKAQelvarCustomNamePlugin(service());
    appendIfAbsent(m_projectPlugin, &IRKAProjectServicePlugin::getCustomNamePlugins, m_customName);
}

void RKAQelvarBaseProjectServicePlugin::unRegister()
{
    eraseAndDelete(m_projectPlugin, &IRKAProjectServicePlugin::getMatchSSNXFPlugins, m_matchWindow);
    eraseAndDelete(m_projectPlugin, &IRKAProjectServicePlugin::getCustomNamePlugins, m_customName);
}

RKAQelvarJobProjectServicePlugin::RKAQelvarJobProjectServicePlugin(ITRVServicePlugin* hostPlugin, ITRVService* service)
    : RKAQelvarBaseProjectServicePlugin(hostPlugin, service),
      m_jobPlugin(dynamic_cast<IPMXJobProjectServicePlugin*>(hostPlugin))
{
}

void RKAQelvarJobProjectServicePlugin::doRegister()
{
    RKAQelvarBaseProjectServicePlugin::doRegister();

    m_grossRateTemplate = new RKAQelvarChangeGrossRateTplFileNamePlugin;
    appendIfAbsent(budgetJobPlugin(), &IRKAYSJobProjectServicePlugin::getChangeGrossRateTplFileNamePlugins,
                   m_grossRateTemplate);

    m_summaryID = new RKAQelvarQuerySummaryIDPlugin;
    appendIfAbsent(m_jobPlugin, &IPMXJobProjectServicePlugin::getQuerySummaryIDPlugins, m_summaryID);

    m_transferCheck = new RKAQelvarJobCanTransferRKAPlugin;
    appendIfAbsent(m_jobPlugin, &IPMXJobProjectServicePlugin::getJobCanTransferRKAPlugins, m_transferCheck);
}

void RKAQelvarJobProjectServicePlugin::unRegister()
{
    RKAQelvarBaseProjectServicePlugin::unRegister();
    eraseAndDelete(budgetJobPlugin(), &IRKAYSJobProjectServicePlugin::getChangeGrossRateTplFileNamePlugins,
                   m_grossRateTemplate);
    eraseAndDelete(m_jobPlugin, &IPMXJobProjectServicePlugin::getQuerySummaryIDPlugins, m_summaryID);
    eraseAndDelete(m_jobPlugin, &IPMXJobProjectServicePlugin::getJobCanTransferRKAPlugins, m_transferCheck);
}

IRKAYSJobProjectServicePlugin* RKAQelvarJobProjectServicePlugin::budgetJobPlugin() const
{
    return dynamic_cast<IRKAYSJobProjectServicePlugin*>(hostPlugin());
}

RKAQelvarBidProjectServicePlugin::RKAQelvarBidProjectServicePlugin(ITRVServicePlugin* hostPlugin, ITRVService* service)
    : RKAQelvarBaseProjectServicePlugin(hostPlugin, service),
      m_bidPlugin(dynamic_cast<IPMXBidProjectServicePlugin*>(hostPlugin)),
      m_auditBidService(dynamic_cast<IRKABidService*>(service))
{
}

void RKAQelvarBidProjectServicePlugin::doRegister()
{
    RKAQelvarBaseProjectServicePlugin::doRegister();

    m_previewCells = new RKAQelvarYSCustomProjectPreviewCellValuePlugin;
    appendIfAbsent(m_bidPlugin, &IPMXBidProjectServicePlugin::getCustomProjectPreviewCellValuePlugins, m_previewCells);

    m_transferCheck = new RKAQelvarBidCanTransferRKAPlugin;
    appendIfAbsent(bidTransfer(), &IPMXBidTransfer::getCanBidTransferRKAPlugins, m_transferCheck);

    m_addJobCheck = new RKAQelvarPMXQueryCanAddJobToBidPluginEx;
    appendIfAbsent(m_bidPlugin, &IPMXBidProjectServicePlugin::getQueryCanAddJobToBidPlugins, m_addJobCheck);
}

void RKAQelvarBidProjectServicePlugin::unRegister()
{
    RKAQelvarBaseProjectServicePlugin::unRegister();
    eraseAndDelete(m_bidPlugin, &IPMXBidProjectServicePlugin::getCustomProjectPreviewCellValuePlugins, m_previewCells);
    eraseAndDelete(bidTransfer(), &IPMXBidTransfer::getCanBidTransferRKAPlugins, m_transferCheck);
    eraseAndDelete(m_bidPlugin, &IPMXBidProjectServicePlugin::getQueryCanAddJobToBidPlugins, m_addJobCheck);
}

IPMXBidTransfer* RKAQelvarBidProjectServicePlugin::bidTransfer() const
{
    return m_auditBidService ? m_auditBidService->getBidTransfer() : nullptr;
}
