#include "screens/settlement/CostAnalysisGrid.h"

#include "rules/BidFigures.h"
#include "screens/CostAnalysisRows.h"
#include "screens/Layout.h"

void RKAQelvarJSBuildingCostAnalysisGridEventHandler::onQueryCellValue(MBTCustomRowNode*, int col, MBTField,
                                                                       MBTRecord record, QVariant& value, bool&)
{
    // A building summary gets this handler for its own kind of screen, even when there is no bid behind it.
    if (!m_bidService || record.isEmpty())
        return;
    const int rowKind = record.asInteger(pfnRowKind);
    if (rowKind == costrow::withoutFigures || col < 0)
        return;

    // Unlike in a budget audit, the row of a bid that has no record of its own does not fall back on its ID.
    const MBTRecord bidNode =
        rowKind == costrow::wholeBid ? costrow::ownRecordOf(*m_bidService) : costrow::nodeByID(*m_bidService, record);
    if (bidNode.isEmpty() || dataSource()->colSetting(col)->identity() != c_sIdentity_JS_HTN_RCJTC_SS_Amount)
        return;

    if (!bidNode.findField(pfn_SS_AmountRCJAdjust).isEmpty())
        value = formatFloat(priceAdjustmentFormat, submittedPriceAdjustment(bidNode));
}

void RKAQelvarJSBuildingCostAnalysisFrameExtension::attachGridEvent(TRVGridEventHandler* hostHandler)
{
    m_handler.attach(hostHandler, [this] {
        return std::make_unique<RKAQelvarJSBuildingCostAnalysisGridEventHandler>(getBidService());
    });
}

void RKAQelvarJSBuildingCostAnalysisFrameExtension::detachGridEvent(TRVGridEventHandler* hostHandler)
{
    m_handler.detach(hostHandler);
}

void RKAQelvarJSBuildingCostAnalysisFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    const QString totalCol = QString::fromUtf8("JS_CCTotal");
    const QString totalWithAdjustmentCosts =
        QString::fromUtf8("iif(RowKind in [1,2], FloatToStr(CostDetail.Value[(CostID=2000104)].Sum + JS_CCTotal), '')");

    layout::setExpression(setting, totalCol, ptnBidCost, totalWithAdjustmentCosts);
    layout::show(setting, totalCol);
}
