#pragma once

#include "HostExport.h"

#include <QString>

// The identifiers of the host's frames. One identifier may name a frame on several screens.

class HOST_API PMXJobFrameURLUtils
{
public:
    static QString jobWorkSpaceFrameURL();
    static QString bqGridFrameURL();
    static QString bqRateDetailGridFrameURL();
    static QString measureGridFrameURL();
    static QString summaryGridFrameURL();
    static QString provisionalAmountGridFrameURL();
    static QString projectProvisionalResGridFrameURL();
    static QString overallServiceCostGridFrameURL();
    static QString VisaAndCompensationSummaryGridFrameURL();
    static QString provisionalMaterialGridFrameURL();
};

class HOST_API PMXBidFrameURLUtils
{
public:
    static QString unifiedNavWorkSpaceFrameURL();
    static QString bidCostAnalysisGridFrameURL();
    static QString buildingCostAnalysisGridFrameURL();
    static QString bidResSumGridFrameURL();
};

class HOST_API VTEJobFrameURLUtils
{
public:
    static QString provisionalAmountGridFrameURL();
    static QString projectProvisionalResGridFrameURL();
    static QString overallServiceCostGridFrameURL();
    static QString provisionalMaterialJSHTNGridFrameURL();
};

class HOST_API VTEBidFrameURLUtils
{
public:
    static QString bidCostAnalysisGridFrameURL();
    static QString buildingCostAnalysisGridFrameURL();
};

class HOST_API RKAJobFrameURLUtils
{
public:
    static QString RKAResSumAuditingDetailGridFrameURL();
    static QString RKAYSProvisionalAmountDetailGridFrameURL();
    static QString RKAJSProvisionalAmountDetailGridFrameURL();
    static QString RKAYSProjProResDetailGridFrameURL();
    static QString RKAJSProjProResDetailGridFrameURL();
    static QString RKAOverallServiceCostDetailGridFrameURL();
    static QString RKAVisaAndCompensationSummaryDetailGridFrameURL();
};
