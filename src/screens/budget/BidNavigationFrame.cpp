/*
 * Adjusts the tool bar and one action of the bid workspace. The constructor looks up the bid
 * service once, and updateActionState asks about that bid at each call; customizeToolBar does not
 * need it.
 */
#include "screens/budget/BidNavigationFrame.h"

#include "constants/RegionalTexts.h"

#include <HostServices.h>
#include <PMXQelvarUtils.h>

// The base is initialised first, so uiService() can be used for the member. The cast gives null
// when the data service is no bid service, and updateActionState tests for that.
RKAQelvarYSUnifiedNavWorkSpaceFrameExtension::RKAQelvarYSUnifiedNavWorkSpaceFrameExtension(ITRVUIService* screen)
    : RKAGridFrameExtension(screen), m_bidService(dynamic_cast<IPMXBidService*>(uiService()->getService()))
{
}

void RKAQelvarYSUnifiedNavWorkSpaceFrameExtension::customizeToolBar(ITRVToolBar* toolBar)
{
    toolBar->customizeGroup(texts::homePage, texts::regionPluginGroup);
}

void RKAQelvarYSUnifiedNavWorkSpaceFrameExtension::updateActionState(ITRVActionContainer* actions)
{
    if (!m_bidService || !PMXQelvarBidUtils::isTBxmlNewProj(m_bidService))
        return;
    // This only hides the action; for other bids its visibility is left alone.
    if (ITRVAction* action = actions->getAction(texts::transferSubmittedAction))
        action->setVisible(false);
}
