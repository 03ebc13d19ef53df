/*
 * Declares a frame extension that sets up a tool-bar group and hides an action for certain bids.
 */
#pragma once

#include <HostFrameExtensions.h>

/// The workspace of the bid screen.
class RKAQelvarYSUnifiedNavWorkSpaceFrameExtension final : public RKAGridFrameExtension
{
public:
    explicit RKAQelvarYSUnifiedNavWorkSpaceFrameExtension(ITRVUIService* screen);

    void customizeToolBar(ITRVToolBar* toolBar) override;
    void updateActionState(ITRVActionContainer* actions) override;

private:
    // Set once in the constructor, and null when the screen's data is not a bid. This class does
    // not delete it.
    IPMXBidService* m_bidService;
};
