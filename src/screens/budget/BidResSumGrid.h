#pragma once

#include "screens/OwnedHandler.h"

#include <HostFrameExtensions.h>

/// Shows each resource's submitted market rate to four decimal places.
class RKAQelvarYSBidResSumGridEventHandler final : public PMXBaseCommonGridEventHandler
{
public:
    explicit RKAQelvarYSBidResSumGridEventHandler(IPMXBidService* bidService) : m_bidService(bidService) {}

    void onQueryCellValue(MBTCustomRowNode* node, int col, MBTField field, MBTRecord record, QVariant& value,
                          bool& handled) override;

private:
    IPMXBidService* m_bidService;

    // No cache: every query looks both up again.
    MBTModel m_model;
    MBTTable m_resources;
};

/// A bid's resource summary. The tool bar's norm group shows while it is active.
class RKAQelvarYSBidResSumGridFrameExtension final : public PMXGridFrameExtension
{
public:
    using PMXGridFrameExtension::PMXGridFrameExtension;

    void attachGridEvent(TRVGridEventHandler* hostHandler) override;
    void detachGridEvent(TRVGridEventHandler* hostHandler) override;
    void customizeToolBar(ITRVToolBar* toolBar) override { m_toolBar = toolBar; }
    void activeEvent() override { setNormGroupVisible(true); }
    void deactiveEvent() override { setNormGroupVisible(false); }

private:
    void setNormGroupVisible(bool visible);

    ITRVToolBar* m_toolBar = nullptr;
    LastingHandler m_handler;
};
