#include "screens/compare/ProjectProvisionalResGrids.h"

#include "rules/ProjectTraits.h"
#include "screens/Layout.h"

void RKACompareQelvarYSProjectProvisionalResFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
}

void RKACompareQelvarYSProjectProvisionalResFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    layout::dropGroupRow(setting);
    addHasTaxColSetting(setting);
    moveHasTaxCol(setting);
    setHasTaxColsVisible(setting);
    combHasTaxTitleCells(setting);
}

void RKACompareQelvarYSProjectProvisionalResFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    layout::addAfter(setting, c_sIdentity_SS_HasTaxAmount, c_sIdentity_SS_Accounts, c_sCaption_SS_HasTaxAmount2,
                     layout::submittedHasTaxAmount(ptnProjectProvisionalResDetail), layout::Align::General);
}

void RKACompareQelvarYSProjectProvisionalResFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    layout::moveAfter(setting, c_sIdentity_SD_HasTaxAmount2, c_sIdentity_SD_Accounts);
}

void RKACompareQelvarYSProjectProvisionalResFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    layout::hide(setting, c_sIdentity_SD_Accounts);
    layout::hide(setting, c_sIdentity_SS_Accounts);
    layout::show(setting, c_sIdentity_SD_HasTaxAmount2);
}

void RKACompareQelvarYSProjectProvisionalResFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_SequenceNo, c_sIdentity_SS_HasTaxAmount},
                                  {c_sCaption_SD, c_sIdentity_SD_SequenceNo, c_sIdentity_SD_HasTaxAmount2}});
}

void RKACompareQelvarJSHTNProjectProvisionalResFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
}

void RKACompareQelvarJSHTNProjectProvisionalResFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    layout::dropGroupRow(setting);
    addHasTaxColSetting(setting);
    moveHasTaxCol(setting);
    setHasTaxColsVisible(setting);
    combHasTaxTitleCells(setting);
    setHasTaxColsWidth(setting);
}

void RKACompareQelvarJSHTNProjectProvisionalResFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    layout::addAfter(setting, c_sIdentity_SS_HasTax_ProAmount, c_sIdentity_SS_Content, c_sCaption_JSAmountHasTax,
                     layout::submittedHasTaxAmount(ptnProjectProvisionalResDetail), layout::Align::General);
}

void RKACompareQelvarJSHTNProjectProvisionalResFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    layout::moveAfter(setting, c_sIdentity_SD_JS_HasTax_ProAmount, c_sIdentity_SD_Content);
}

void RKACompareQelvarJSHTNProjectProvisionalResFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    layout::hide(setting, c_sIdentity_SD_Accounts);
    layout::hide(setting, c_sIdentity_SS_Accounts);
    layout::show(setting, c_sIdentity_SD_JS_HasTax_ProAmount);
}

void RKACompareQelvarJSHTNProjectProvisionalResFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_SequenceNo, c_sIdentity_SS_HasTax_ProAmount},
                                  {c_sCaption_SD, c_sIdentity_SD_SequenceNo, c_sIdentity_SD_JS_HasTax_ProAmount}});
}

void RKACompareQelvarJSHTNProjectProvisionalResFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SS_HasTax_ProAmount, 120);
    layout::setWidth(setting, c_sIdentity_SD_JS_HasTax_ProAmount, 120);
}

void RKACompareQelvarJSHTWProjectProvisionalResFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
}

void RKACompareQelvarJSHTWProjectProvisionalResFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    layout::dropGroupRow(setting);
    addHasTaxColSetting(setting);
    moveHasTaxCol(setting);
    setHasTaxColsVisible(setting);
    combHasTaxTitleCells(setting);
    setHasTaxColsWidth(setting);
}

void RKACompareQelvarJSHTWProjectProvisionalResFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    layout::addAfter(setting, c_sIdentity_SS_HasTax_ProAmount, c_sIdentity_SS_Content, c_sCaption_JSAmountHasTax,
                     layout::submittedHasTaxAmount(ptnProjectProvisionalResDetail), layout::Align::General);
}

void RKACompareQelvarJSHTWProjectProvisionalResFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    layout::moveAfter(setting, c_sIdentity_SD_HasTaxAmount2, c_sIdentity_SD_Content);
}

void RKACompareQelvarJSHTWProjectProvisionalResFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    layout::hide(setting, c_sIdentity_SD_Accounts);
    layout::hide(setting, c_sIdentity_SS_Accounts);
    layout::show(setting, c_sIdentity_SD_HasTaxAmount2);
}

void RKACompareQelvarJSHTWProjectProvisionalResFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_SequenceNo, c_sIdentity_SS_HasTax_ProAmount},
                                  {c_sCaption_SD, c_sIdentity_SD_SequenceNo, c_sIdentity_SD_HasTaxAmount2}});
}

void RKACompareQelvarJSHTWProjectProvisionalResFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SS_HasTax_ProAmount, 120);
    layout::setWidth(setting, c_sIdentity_SD_HasTaxAmount2, 120);
}
