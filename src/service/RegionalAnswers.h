#pragma once

#include <HostServices.h>
#include <HostSubPlugins.h>

// The region's answers to the host's questions about a project. With nothing to say, each gives an empty text or false,
// and leaves its out-parameters alone.

/// The layout file of the window in which a comparison's rows are matched.
class RKAQelvarMatchSSNXFPlugin final : public IRKAMatchSSNXFPlugin
{
public:
    explicit RKAQelvarMatchSSNXFPlugin(IPMXService* projectService) : m_projectService(projectService) {}

    QString getMatchFileName(int tableKind) override;

private:
    IPMXService* m_projectService;
};

/// The region's word for one of the host's.
class RKAQelvarCustomNamePlugin final : public IRKACustomNamePlugin
{
public:
    explicit RKAQelvarCustomNamePlugin(ITRVService* service) : m_service(service) {}

    void customizeName(QString name, QString& customName) override;

private:
    ITRVService* m_service;
};

/// The gross-rate template file that rests on the same prices, market or budget, as the job's own template.
class RKAQelvarChangeGrossRateTplFileNamePlugin final : public IRKAChangeGrossRateTplFileNamePlugin
{
public:
    QString changeTplFileName(MBTRecord record, QString fileName, QString folder) override;
};

/// The trade summary of a project whose norm database lets it choose one.
class RKAQelvarQuerySummaryIDPlugin final : public IPMXQuerySummaryIDPlugin
{
public:
    bool querySummaryID(MBTModel model, int& summaryID) override;
};

/// The floor areas, costs per square metre and submitted price adjustment in a bid's project preview.
class RKAQelvarYSCustomProjectPreviewCellValuePlugin final : public IPMXCustomProjectPreviewCellValuePlugin
{
public:
    void getPreviewCellValue(QString identity, MBTCustomRowNode* node, MBTRecord record, QVariant& value,
                             MBTField field, bool& handled) override;
};
