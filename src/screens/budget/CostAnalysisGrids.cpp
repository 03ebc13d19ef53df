/*
 * Works out which bid node a grid row stands for and has fillAreaCell fill the cell from it. The
 * frame extension looks up the bid service once, when it is constructed. Each attach after a
 * detach builds a new handler around that same pointer.
 */
#include "screens/budget/CostAnalysisGrids.h"

#include "rules/BidFigures.h"
#include "screens/CostAnalysisRows.h"

#include <HostNames.h>

void RKAQelvarYSBuildingCostAnalysisGridEventHandler::onQueryCellValue(MBTCustomRowNode*, int col, MBTField,
                                                                       MBTRecord record, QVariant& value, bool&)
{
    if (record.isEmpty())
        return;
    const int rowKind = record.asInteger(pfnRowKind);
    // Rows of kind 3 stop here, before any node is looked up, and their cells keep the value they
    // came with.
    if (rowKind == costrow::withoutFigures || col < 0)
        return;

    // A row of kind 2 takes the bid's own record. When that is empty, the row falls back on the ID
    // it holds, which is also how a row of another kind, such as 1, finds its node.
    MBTRecord bidNode;
    if (rowKind == costrow::wholeBid)
        bidNode = costrow::ownRecordOf(*m_bidService);
    if (bidNode.isEmpty())
        bidNode = costrow::nodeByID(*m_bidService, record);

    // The returned flag is not needed: a column that fillAreaCell does not know keeps its value.
    if (!bidNode.isEmpty())
        fillAreaCell(dataSource()->colSetting(col)->identity(), bidNode, value);
}

RKAQelvarYSBuildingCostAnalysisGridFrameExtension::RKAQelvarYSBuildingCostAnalysisGridFrameExtension(
    ITRVUIService* screen)
    : PMXGridFrameExtension(screen), m_bidService(dynamic_cast<IPMXBidService*>(screen->getService()))
{
}

void RKAQelvarYSBuildingCostAnalysisGridFrameExtension::attachGridEvent(TRVGridEventHandler* hostHandler)
{
    // HandlerPerAttach calls this only while it holds no handler, so a second attach without a
    // detach adds nothing.
    m_handler.attach(hostHandler, [this] {
        return std::make_unique<RKAQelvarYSBuildingCostAnalysisGridEventHandler>(m_bidService);
    });
}

void RKAQelvarYSBuildingCostAnalysisGridFrameExtension::detachGridEvent(TRVGridEventHandler* hostHandler)
{
    m_handler.detach(hostHandler);
}
