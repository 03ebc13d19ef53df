/*
 * Replaces the value of one resource-summary column with a rate read from the resource table. The
 * frame extension builds the cell handler on the first attach and reuses it afterwards. It also
 * remembers the tool bar from customizeToolBar, which the activation events need to switch the
 * norm group.
 */
#include "screens/budget/BidResSumGrid.h"

#include "constants/RegionalTexts.h"

#include <HostNames.h>
#include <HostServices.h>

void RKAQelvarYSBidResSumGridEventHandler::onQueryCellValue(MBTCustomRowNode*, int col, MBTField, MBTRecord record,
                                                            QVariant& value, bool&)
{
    constexpr int marketRateDecimals = 4;
    constexpr double roundingTolerance = 1e-12;

    if (col < 0 || record.isEmpty())
        return;

    // The grid row supplies only the ID; the rate itself comes from the resource record. If no
    // such resource is found, the cell keeps its value.
    const int resourceID = record.asInteger(pfnResID);
    m_model = m_bidService->getProject()->getModel();
    m_resources = m_model.findTable(pdnBusinessDB, ptnResource);
    const MBTRecord resource = m_resources.isEmpty() ? MBTRecord() : m_resources.findByID(resourceID);
    if (resource.isEmpty())
        return;

    // A stored 12.34567 is shown as 12.3457. A null rate, or another column, leaves the value
    // alone.
    if (dataSource()->colSetting(col)->identity() == c_sIdentity_YS_QD_Bid_ResSum_SS_MarketRate
        && !resource.isNull(pfn_SS_MarketRate))
        value = fRound(resource.asFloat(pfn_SS_MarketRate), marketRateDecimals, roundingTolerance);
}

void RKAQelvarYSBidResSumGridFrameExtension::attachGridEvent(TRVGridEventHandler* hostHandler)
{
    // The factory runs only at the first attach, so the handler keeps the bid service of that
    // moment.
    m_handler.attach(hostHandler,
                     [this] { return std::make_unique<RKAQelvarYSBidResSumGridEventHandler>(getBidService()); });
}

void RKAQelvarYSBidResSumGridFrameExtension::detachGridEvent(TRVGridEventHandler* hostHandler)
{
    m_handler.detach(hostHandler);
}

void RKAQelvarYSBidResSumGridFrameExtension::setNormGroupVisible(bool visible)
{
    // The tool bar is null until customizeToolBar has been called, and until then an activation
    // changes nothing.
    if (m_toolBar)
        m_toolBar->setGroupVisible(texts::homePage, texts::normGroup, visible);
}
