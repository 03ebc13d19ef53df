#include "screens/compare/VisaAndCompensationGrids.h"

#include "rules/ProjectTraits.h"
#include "screens/Layout.h"

namespace {

void changeHasTaxColSetting(MBTGridSetting* setting)
{
    layout::rebind(setting, c_sIdentity_SS_Amount, layout::submittedHasTaxAmount(ptnVisaAndCompensationSummary));
    layout::rebind(setting, c_sIdentity_SD_Amount, {{ptnVisaAndCompensationSummary}, {pfnHasTaxAmount}});
}

} // namespace

void RKACompareQelvarYSVisaAndCompensationSummaryGridFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
}

void RKACompareQelvarYSVisaAndCompensationSummaryGridFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    layout::dropGroupRow(setting);
    changeHasTaxColSetting(setting);
    changeHasTaxCaptions(setting);
    combHasTaxTitleCells(setting);
}

void RKACompareQelvarYSVisaAndCompensationSummaryGridFrameExtension::changeHasTaxCaptions(MBTGridSetting* setting)
{
    layout::setCaption(setting, c_sIdentity_SS_Amount, c_sCaption_AmountHasTax);
    layout::setCaption(setting, c_sIdentity_SD_Amount, c_sCaption_AmountHasTax);
}

void RKACompareQelvarYSVisaAndCompensationSummaryGridFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_YS_QD_QZSP_SS_SequenceNo, c_sIdentity_YS_QD_QZSP_SS_Gist},
                                  {c_sCaption_SD, c_sIdentity_SD_SequenceNo, c_sIdentity_YS_QD_QZSP_SD_Gist}});
}

void RKACompareQelvarJSHTWVisaAndComSumFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
}

void RKACompareQelvarJSHTWVisaAndComSumFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    changeHasTaxColSetting(setting);
    changeHasTaxCaptions(setting);
    setHasTaxColsWidth(setting);
}

void RKACompareQelvarJSHTWVisaAndComSumFrameExtension::changeHasTaxCaptions(MBTGridSetting* setting)
{
    // The host's row of groups stays, so the captions are in the row below it.
    constexpr int captionRow = 1;

    // Both sides share one caption: the title row above tells them apart.
    layout::setCaption(setting, c_sIdentity_SS_Amount, c_sCaption_AmountHasTax, captionRow);
    layout::setCaption(setting, c_sIdentity_SD_Amount, c_sCaption_AmountHasTax, captionRow);
    layout::setCaption(setting, c_sIdentity_SS_ResQuantity, c_sCaption_SD_ResQuantity, captionRow);
    layout::setCaption(setting, c_sIdentity_SS_ZH_Rate, c_sCaption_SS_ZH_Rate, captionRow);
    layout::setCaption(setting, c_sIdentity_SD_ResQuantity, c_sCaption_SD_ResQuantity, captionRow);
    layout::setCaption(setting, c_sIdentity_SD_ZH_Rate, c_sCaption_SS_ZH_Rate, captionRow);
}

void RKACompareQelvarJSHTWVisaAndComSumFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SS_ResQuantity, 60);
    layout::setWidth(setting, c_sIdentity_SS_ZH_Rate, 60);
    layout::setWidth(setting, c_sIdentity_SD_ResQuantity, 60);
    layout::setWidth(setting, c_sIdentity_SD_ZH_Rate, 60);
}
