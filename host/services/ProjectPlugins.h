#pragma once

#include <HostServicePlugins.h>

namespace standin {

// The host's own project plug-ins are nothing but extension lists, one set for each interface.

struct AuditLists : IRKAProjectServicePlugin
{
    PMXExtensionList<IRKAMatchSSNXFPlugin>& getMatchSSNXFPlugins() override { return matchWindows; }
    PMXExtensionList<IRKACustomNamePlugin>& getCustomNamePlugins() override { return customNames; }

    PMXExtensionList<IRKAMatchSSNXFPlugin> matchWindows;
    PMXExtensionList<IRKACustomNamePlugin> customNames;
};

struct JobLists : IPMXJobProjectServicePlugin
{
    PMXExtensionList<IPMXQuerySummaryIDPlugin>& getQuerySummaryIDPlugins() override { return summaryIDs; }
    PMXExtensionList<IPMXJobCanTransferRKAPlugin>& getJobCanTransferRKAPlugins() override { return transferChecks; }

    PMXExtensionList<IPMXQuerySummaryIDPlugin> summaryIDs;
    PMXExtensionList<IPMXJobCanTransferRKAPlugin> transferChecks;
};

struct BudgetJobLists : IRKAYSJobProjectServicePlugin
{
    PMXExtensionList<IRKAChangeGrossRateTplFileNamePlugin>& getChangeGrossRateTplFileNamePlugins() override
    {
        return grossRateTemplates;
    }

    PMXExtensionList<IRKAChangeGrossRateTplFileNamePlugin> grossRateTemplates;
};

struct BidLists : IPMXBidProjectServicePlugin
{
    PMXExtensionList<IPMXCustomProjectPreviewCellValuePlugin>& getCustomProjectPreviewCellValuePlugins() override
    {
        return previewCells;
    }
    PMXExtensionList<IPMXQueryCanAddJobToBidPluginEx>& getQueryCanAddJobToBidPlugins() override { return addJobChecks; }

    PMXExtensionList<IPMXCustomProjectPreviewCellValuePlugin> previewCells;
    PMXExtensionList<IPMXQueryCanAddJobToBidPluginEx> addJobChecks;
};

struct SettlementJobPlugin : AuditLists, JobLists
{};

struct BudgetJobPlugin : AuditLists, JobLists, BudgetJobLists
{};

struct BidPlugin : AuditLists, BidLists
{};

} // namespace standin
