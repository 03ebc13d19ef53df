/*
 * Defines the functions that name the host's frames, all from one macro. Each call first passes
 * through hostCall, so an armed FaultAt can make it throw before a name is returned. The name is
 * made from the macro's argument by the preprocessor, so renaming a function here also changes the
 * identifier that its callers receive.
 */
#include "common/Faults.h"

#include <HostFrameURLs.h>

// A frame's identifier is the qualified name of the function that gives it.
#define FRAME_URL(function)                                                                                            \
    QString function()                                                                                                 \
    {                                                                                                                  \
        standin::hostCall();                                                                                           \
        return QStringLiteral(#function);                                                                              \
    }

// The argument is the qualified name because it serves both as the definition's name and as the
// returned text: this line returns "PMXJobFrameURLUtils::jobWorkSpaceFrameURL". The class part
// keeps identifiers apart where classes share a function name, as PMXJobFrameURLUtils and
// VTEJobFrameURLUtils do with provisionalAmountGridFrameURL. Each entry needs a matching
// declaration in its class, or it does not compile.
FRAME_URL(PMXJobFrameURLUtils::jobWorkSpaceFrameURL)
FRAME_URL(PMXJobFrameURLUtils::bqGridFrameURL)
FRAME_URL(PMXJobFrameURLUtils::bqRateDetailGridFrameURL)
FRAME_URL(PMXJobFrameURLUtils::measureGridFrameURL)
FRAME_URL(PMXJobFrameURLUtils::summaryGridFrameURL)
FRAME_URL(PMXJobFrameURLUtils::provisionalAmountGridFrameURL)
FRAME_URL(PMXJobFrameURLUtils::projectProvisionalResGridFrameURL)
FRAME_URL(PMXJobFrameURLUtils::overallServiceCostGridFrameURL)
FRAME_URL(PMXJobFrameURLUtils::VisaAndCompensationSummaryGridFrameURL)
FRAME_URL(PMXJobFrameURLUtils::provisionalMaterialGridFrameURL)

FRAME_URL(PMXBidFrameURLUtils::unifiedNavWorkSpaceFrameURL)
FRAME_URL(PMXBidFrameURLUtils::bidCostAnalysisGridFrameURL)
FRAME_URL(PMXBidFrameURLUtils::buildingCostAnalysisGridFrameURL)
FRAME_URL(PMXBidFrameURLUtils::bidResSumGridFrameURL)

FRAME_URL(VTEJobFrameURLUtils::provisionalAmountGridFrameURL)
FRAME_URL(VTEJobFrameURLUtils::projectProvisionalResGridFrameURL)
FRAME_URL(VTEJobFrameURLUtils::overallServiceCostGridFrameURL)
FRAME_URL(VTEJobFrameURLUtils::provisionalMaterialJSHTNGridFrameURL)

FRAME_URL(VTEBidFrameURLUtils::bidCostAnalysisGridFrameURL)
FRAME_URL(VTEBidFrameURLUtils::buildingCostAnalysisGridFrameURL)

FRAME_URL(RKAJobFrameURLUtils::RKAResSumAuditingDetailGridFrameURL)
FRAME_URL(RKAJobFrameURLUtils::RKAYSProvisionalAmountDetailGridFrameURL)
FRAME_URL(RKAJobFrameURLUtils::RKAJSProvisionalAmountDetailGridFrameURL)
FRAME_URL(RKAJobFrameURLUtils::RKAYSProjProResDetailGridFrameURL)
FRAME_URL(RKAJobFrameURLUtils::RKAJSProjProResDetailGridFrameURL)
FRAME_URL(RKAJobFrameURLUtils::RKAOverallServiceCostDetailGridFrameURL)
FRAME_URL(RKAJobFrameURLUtils::RKAVisaAndCompensationSummaryDetailGridFrameURL)
