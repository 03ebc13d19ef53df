#include "screens/settlement/HTNOverallServiceCostGrids.h"

#include "constants/RegionalTexts.h"
#include "screens/Layout.h"
#include "screens/MasterLookup.h"

#include <HostFrameURLs.h>

void RKAQelvarJSHTNOverallServiceCostGridFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    addHasTaxColSetting(setting);
    moveHasTaxCol(setting);
    changeHasTaxCaptions(setting);
    combHasTaxTitleCells(setting);
    setHasTaxColsWidth(setting);
}

void RKAQelvarJSHTNOverallServiceCostGridFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    layout::dropGroupRow(setting);
    layout::addAfter(setting, c_sIdentity_SS_HasTaxAmount, c_sIdentity_SS_Accounts, c_sCaption_SS_HasTaxAmount2,
                     layout::submittedHasTaxAmount(ptnOverallServiceCost), layout::Align::Right);
}

void RKAQelvarJSHTNOverallServiceCostGridFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    layout::moveAfter(setting, c_sIdentity_SD_JSHT_HasTax_ProAmount, c_sIdentity_HT_PreTaxAmount);
    layout::moveAfter(setting, c_sIdentity_SD_JS_HasTax_ProAmount, c_sIdentity_SD_Accounts);
}

void RKAQelvarJSHTNOverallServiceCostGridFrameExtension::changeHasTaxCaptions(MBTGridSetting* setting)
{
    // The submitted and the audited amount keep the host's captions here.
    layout::setCaption(setting, c_sIdentity_HT_PreTaxAmount, c_sCaption_SD_Accounts);
    layout::setCaption(setting, c_sIdentity_SD_JSHT_HasTax_ProAmount, c_sCaption_SS_HasTaxAmount2);
    layout::setCaption(setting, c_sIdentity_SD_JS_HasTax_ProAmount, c_sCaption_SS_HasTaxAmount2);
}

void RKAQelvarJSHTNOverallServiceCostGridFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    layout::twoRowTitle(setting, {{c_sCaption_HT, c_sIdentity_HT_PreTaxAmount, c_sIdentity_SD_JSHT_HasTax_ProAmount},
                                  {c_sCaption_SS_JS, c_sIdentity_SS_ProjValue, c_sIdentity_SS_HasTaxAmount},
                                  {c_sCaption_SD_JS, c_sIdentity_SD_ProjValue, c_sIdentity_SD_JS_HasTax_ProAmount}});
}

void RKAQelvarJSHTNOverallServiceCostGridFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_HT_PreTaxAmount, 80);
}

void RKAQelvarJSHTNOverallServiceCostAuditingDetailGridFrameExtension::customizeHasTaxGridSetting(
    MBTGridSetting* setting)
{
    addHasTaxColSetting(setting);
}

void RKAQelvarJSHTNOverallServiceCostAuditingDetailGridFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    if (!hasMasterRecord(*this, VTEJobFrameURLUtils::overallServiceCostGridFrameURL()))
        return;
    layout::addAfter(setting, c_sIdentity_SD_HasTaxAmount2, texts::amountCol, c_sCaption_SS_HasTaxAmount2,
                     layout::contractDetailHasTaxAmount(), layout::Align::Right);
}
