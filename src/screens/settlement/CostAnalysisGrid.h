#pragma once

#include "screens/OwnedHandler.h"

#include <HostFrameExtensions.h>

/// Fills the submitted price-adjustment cell from the bid node that a row stands for.
class RKAQelvarJSBuildingCostAnalysisGridEventHandler final : public RKAGridEventHandler
{
public:
    explicit RKAQelvarJSBuildingCostAnalysisGridEventHandler(IPMXBidService* bidService) : m_bidService(bidService) {}

    void onQueryCellValue(MBTCustomRowNode* node, int col, MBTField field, MBTRecord record, QVariant& value,
                          bool& handled) override;

private:
    IPMXBidService* m_bidService;
};

/// The cost analysis of a settlement bid, and of its buildings under either contract kind.
class RKAQelvarJSBuildingCostAnalysisFrameExtension final : public PMXGridFrameExtension
{
    Q_OBJECT

public:
    using PMXGridFrameExtension::PMXGridFrameExtension;

    void attachGridEvent(TRVGridEventHandler* hostHandler) override;
    void detachGridEvent(TRVGridEventHandler* hostHandler) override;
    void customizeGridSetting(MBTGridSetting* setting) override;

private:
    HandlerPerAttach m_handler;
};
