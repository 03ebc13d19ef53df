/*
 * Binds the settlement grid extensions to the host frames they adapt. Each registerExtensions
 * pairs extension classes, through add, with the functions that return the frames' URLs. For jobs,
 * master frames come from the VTE utilities within contract and from the PMX ones outside it,
 * while the detail frames of both kinds come from the RKA utilities. The plug-in that registers
 * therefore decides which class serves a shared detail frame.
 */
#include "screens/settlement/UIPlugins.h"

#include "screens/budget/NormItemGrids.h"
#include "screens/settlement/CostAnalysisGrid.h"
#include "screens/settlement/HTNAdjustZGGrid.h"
#include "screens/settlement/HTNOverallServiceCostGrids.h"
#include "screens/settlement/HTNProjectProvisionalResGrids.h"
#include "screens/settlement/HTNProvisionalAmountGrids.h"
#include "screens/settlement/HTWOverallServiceCostGrids.h"
#include "screens/settlement/HTWProjectProvisionalResGrids.h"
#include "screens/settlement/HTWProvisionalAmountGrids.h"
#include "screens/settlement/HTWVisaAndCompensationGrids.h"

#include <HostFrameURLs.h>

void RKAQelvarJSHTNJobUIPlugin::registerExtensions()
{
    // The URL function is passed uncalled. The detail extension looks up this same frame through
    // hasMasterRecord, so a change of URL here has to be made there too.
    add<RKAQelvarJSHTNProvisionalAmountGridFrameExtension>(VTEJobFrameURLUtils::provisionalAmountGridFrameURL);
    add<RKAQelvarJSHTNProvisionalAmountAuditingDetailGridFrameExtension>(
        RKAJobFrameURLUtils::RKAJSProvisionalAmountDetailGridFrameURL);
    add<RKAQelvarJSHTNProjectProvisionalResGridFrameExtension>(VTEJobFrameURLUtils::projectProvisionalResGridFrameURL);
    add<RKAQelvarJSHTNProjectProvisionalResAuditingDetailGridFrameExtension>(
        RKAJobFrameURLUtils::RKAJSProjProResDetailGridFrameURL);
    add<RKAQelvarJSHTNOverallServiceCostGridFrameExtension>(VTEJobFrameURLUtils::overallServiceCostGridFrameURL);
    add<RKAQelvarJSHTNOverallServiceCostAuditingDetailGridFrameExtension>(
        RKAJobFrameURLUtils::RKAOverallServiceCostDetailGridFrameURL);
    add<RKAQelvarJSHTNAdjustZGGridFrameExtension>(VTEJobFrameURLUtils::provisionalMaterialJSHTNGridFrameURL);
}

void RKAQelvarJSHTWJobUIPlugin::registerExtensions()
{
    // These two classes belong to the budget screens and serve settlement outside contract as they
    // are.
    add<RKAQelvarYSFBFXGridFrameExtension>(PMXJobFrameURLUtils::bqGridFrameURL);
    add<RKAQelvarYSCSXMGridFrameExtension>(PMXJobFrameURLUtils::measureGridFrameURL);
    add<RKAQelvarJSHTWProvisionalAmountGridFrameExtension>(PMXJobFrameURLUtils::provisionalAmountGridFrameURL);
    add<RKAQelvarJSHTWOverallServiceCostGridFrameExtension>(PMXJobFrameURLUtils::overallServiceCostGridFrameURL);
    // The within-contract plug-in binds this same URL to another class, so the class named here
    // must be the one that looks up the PMX master frame.
    add<RKAQelvarJSHTWOverallServiceCostDetailFrameExtension>(
        RKAJobFrameURLUtils::RKAOverallServiceCostDetailGridFrameURL);
    add<RKAQelvarJSHTWProvisionalAmountAuditingDetailGridFrameExtension>(
        RKAJobFrameURLUtils::RKAJSProvisionalAmountDetailGridFrameURL);
    add<RKAQelvarJSHTWProjectProvisionalResGridFrameExtension>(PMXJobFrameURLUtils::projectProvisionalResGridFrameURL);
    add<RKAQelvarJSHTWProjectProvisionalResAuditingDetailGridFrameExtension>(
        RKAJobFrameURLUtils::RKAJSProjProResDetailGridFrameURL);
    add<RKAQelvarJSHTWVisaAndComSumFrameExtension>(PMXJobFrameURLUtils::VisaAndCompensationSummaryGridFrameURL);
    add<RKAQelvarJSHTWVisaAndComSumDetailFrameExtension>(
        RKAJobFrameURLUtils::RKAVisaAndCompensationSummaryDetailGridFrameURL);
}

void RKAQelvarJSBidSumUIPlugin::registerExtensions()
{
    // One cost analysis class serves three frames: this bid frame and the two building frames
    // below, VTE within contract and PMX outside it.
    add<RKAQelvarJSBuildingCostAnalysisFrameExtension>(VTEBidFrameURLUtils::bidCostAnalysisGridFrameURL);
}

void RKAQelvarJSHTNBuildingSumUIPlugin::registerExtensions()
{
    add<RKAQelvarJSBuildingCostAnalysisFrameExtension>(VTEBidFrameURLUtils::buildingCostAnalysisGridFrameURL);
}

void RKAQelvarJSHTWBuildingSumUIPlugin::registerExtensions()
{
    add<RKAQelvarJSBuildingCostAnalysisFrameExtension>(PMXBidFrameURLUtils::buildingCostAnalysisGridFrameURL);
}
