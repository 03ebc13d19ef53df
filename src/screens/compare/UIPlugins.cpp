#include "screens/compare/UIPlugins.h"

#include "screens/compare/OverallServiceCostGrids.h"
#include "screens/compare/ProjectProvisionalResGrids.h"
#include "screens/compare/ProvisionalAmountGrids.h"
#include "screens/compare/VisaAndCompensationGrids.h"

#include <HostFrameURLs.h>

void RKACompareQelvarYSJobUIPlugin::registerExtensions()
{
    add<RKACompareQelvarYSProjectProvisionalResFrameExtension>(PMXJobFrameURLUtils::projectProvisionalResGridFrameURL);
    add<RKACompareQelvarYSProvisionalAmountFrameExtension>(PMXJobFrameURLUtils::provisionalAmountGridFrameURL);
    add<RKACompareQelvarYSOverallServiceCostGridFrameExtension>(PMXJobFrameURLUtils::overallServiceCostGridFrameURL);
    add<RKACompareQelvarYSVisaAndCompensationSummaryGridFrameExtension>(
        PMXJobFrameURLUtils::VisaAndCompensationSummaryGridFrameURL);
}

void RKACompareQelvarJSHTNJobUIPlugin::registerExtensions()
{
    add<RKACompareQelvarJSHTNProvisionalAmountFrameExtension>(VTEJobFrameURLUtils::provisionalAmountGridFrameURL);
    add<RKACompareQelvarJSHTNProjectProvisionalResFrameExtension>(
        VTEJobFrameURLUtils::projectProvisionalResGridFrameURL);
    add<RKACompareQelvarJSHTNOverallServiceCostFrameExtension>(VTEJobFrameURLUtils::overallServiceCostGridFrameURL);
}

void RKACompareQelvarJSHTWJobUIPlugin::registerExtensions()
{
    add<RKACompareQelvarJSHTWProvisionalAmountFrameExtension>(PMXJobFrameURLUtils::provisionalAmountGridFrameURL);
    add<RKACompareQelvarJSHTWProjectProvisionalResFrameExtension>(
        PMXJobFrameURLUtils::projectProvisionalResGridFrameURL);
    add<RKACompareQelvarJSHTWOverallServiceCostFrameExtension>(PMXJobFrameURLUtils::overallServiceCostGridFrameURL);
    add<RKACompareQelvarJSHTWVisaAndComSumFrameExtension>(PMXJobFrameURLUtils::VisaAndCompensationSummaryGridFrameURL);
}
