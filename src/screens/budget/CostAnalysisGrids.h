/*
 * Ties a cell handler to the time that a grid is attached. The extension holds the handler and the
 * bid service, and lends the service to each handler it creates. The building grid's extension is
 * also the base of the bid grid's, so both fill their cells in the same way.
 */
#pragma once

#include "screens/OwnedHandler.h"

#include <HostFrameExtensions.h>

/// Fills the floor-area and cost-per-square-metre cells from the bid node that a row stands for.
class RKAQelvarYSBuildingCostAnalysisGridEventHandler final : public PMXGridEventHandler
{
public:
    explicit RKAQelvarYSBuildingCostAnalysisGridEventHandler(IPMXBidService* bidService) : m_bidService(bidService) {}

    void onQueryCellValue(MBTCustomRowNode* node, int col, MBTField field, MBTRecord record, QVariant& value,
                          bool& handled) override;

private:
    // Borrowed from the extension and not deleted here.
    IPMXBidService* m_bidService;
};

class RKAQelvarYSBuildingCostAnalysisGridFrameExtension : public PMXGridFrameExtension
{
public:
    explicit RKAQelvarYSBuildingCostAnalysisGridFrameExtension(ITRVUIService* screen);

    void attachGridEvent(TRVGridEventHandler* hostHandler) override;
    void detachGridEvent(TRVGridEventHandler* hostHandler) override;

private:
    // Deletes its handler at each detach, so no handler state carries over to the next attach.
    HandlerPerAttach m_handler;
    IPMXBidService* m_bidService;
};

// Inherits the constructor and both event methods unchanged, so a change to the base affects this
// grid too.
class RKAQelvarYSBidCostAnalysisGridFrameExtension final : public RKAQelvarYSBuildingCostAnalysisGridFrameExtension
{
public:
    using RKAQelvarYSBuildingCostAnalysisGridFrameExtension::RKAQelvarYSBuildingCostAnalysisGridFrameExtension;
};
