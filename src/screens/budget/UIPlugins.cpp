/*
 * Connects the budget-audit grid and workspace extensions to the host frames they customise. Each
 * plug-in overrides registerExtensions and calls add once per frame, with the extension class as
 * template argument and the frame's URL function as parameter. The job plug-in carries most of the
 * entries, including the main grids and their detail grids.
 */
#include "screens/budget/UIPlugins.h"

#include "screens/budget/BidNavigationFrame.h"
#include "screens/budget/BidResSumGrid.h"
#include "screens/budget/CostAnalysisGrids.h"
#include "screens/budget/JobToolBarFrames.h"
#include "screens/budget/NormItemGrids.h"
#include "screens/budget/OverallServiceCostGrids.h"
#include "screens/budget/ProjectProvisionalResGrids.h"
#include "screens/budget/ProvisionalAmountGrids.h"
#include "screens/budget/ProvisionalMaterialGrid.h"
#include "screens/budget/ResSumDetailGrid.h"
#include "screens/budget/VisaAndCompensationGrids.h"

#include <HostFrameURLs.h>

void RKAQelvarYSJobUIPlugin::registerExtensions()
{
    // The URL functions are passed uncalled, without parentheses, here and in the other plug-ins.
    add<RKAQelvarYSJobWorkSpaceFrameExtension>(PMXJobFrameURLUtils::jobWorkSpaceFrameURL);
    add<RKAQelvarYSFBFXGridFrameExtension>(PMXJobFrameURLUtils::bqGridFrameURL);
    add<RKAQelvarYSCSXMGridFrameExtension>(PMXJobFrameURLUtils::measureGridFrameURL);
    add<RKAQelvarYSResSumAuditingDetailGridFrameExtension>(RKAJobFrameURLUtils::RKAResSumAuditingDetailGridFrameURL);
    add<RKAQelvarYSSummaryGridFrameExtension>(PMXJobFrameURLUtils::summaryGridFrameURL);
    // The detail extension registered next calls this same URL function to find its master record,
    // so the two must keep naming the same frame. The specialist works, overall service cost and
    // claims pairs below depend on each other in the same way.
    add<RKAQelvarYSProvisionalAmountGridFrameExtension>(PMXJobFrameURLUtils::provisionalAmountGridFrameURL);
    add<RKAQelvarYSProvisionalAmountAuditingDetailGridFrameExtension>(
        RKAJobFrameURLUtils::RKAYSProvisionalAmountDetailGridFrameURL);
    add<RKAQelvarYSProjectProvisionalResFrameExtension>(PMXJobFrameURLUtils::projectProvisionalResGridFrameURL);
    add<RKAQelvarYSProjectProvisionalResDetailFrameExtension>(RKAJobFrameURLUtils::RKAYSProjProResDetailGridFrameURL);
    add<RKAQelvarYSOverallServiceCostFrameExtension>(PMXJobFrameURLUtils::overallServiceCostGridFrameURL);
    add<RKAQelvarYSOverallServiceCostDetailFrameExtension>(
        RKAJobFrameURLUtils::RKAOverallServiceCostDetailGridFrameURL);
    add<RKAQelvarYSVisaAndCompensationSummaryGridFrameExtension>(
        PMXJobFrameURLUtils::VisaAndCompensationSummaryGridFrameURL);
    add<RKAQelvarYSVisaAndCompensationSummaryDetailFrameExtension>(
        RKAJobFrameURLUtils::RKAVisaAndCompensationSummaryDetailGridFrameURL);
    // This extension needs a screen whose service is an IPMXJobService, so it belongs on a job
    // frame.
    add<RKAQelvarYSProvisionalMaterialGridFrameExtension>(PMXJobFrameURLUtils::provisionalMaterialGridFrameURL);
}

void RKAQelvarYSBidSumUIPlugin::registerExtensions()
{
    // The bid summary has its own cost analysis extension, separate from the building summary's.
    add<RKAQelvarYSBidCostAnalysisGridFrameExtension>(PMXBidFrameURLUtils::bidCostAnalysisGridFrameURL);
    add<RKAQelvarYSBidResSumGridFrameExtension>(PMXBidFrameURLUtils::bidResSumGridFrameURL);
}

void RKAQelvarYSBidUIPlugin::registerExtensions()
{
    add<RKAQelvarYSUnifiedNavWorkSpaceFrameExtension>(PMXBidFrameURLUtils::unifiedNavWorkSpaceFrameURL);
}

void RKAQelvarYSBuildingSumUIPlugin::registerExtensions()
{
    // A building frame, yet its URL function comes from the bid URL utilities.
    add<RKAQelvarYSBuildingCostAnalysisGridFrameExtension>(PMXBidFrameURLUtils::buildingCostAnalysisGridFrameURL);
}
