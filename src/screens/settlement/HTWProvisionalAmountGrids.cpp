/*
 * Adds the submitted tax-inclusive column to a master grid, groups the columns by side, and adds a
 * tax-inclusive column to its detail grid. The title step comes last because it refers to the
 * column that the first step adds. For the detail grid, both the full-cost test and the lookup of
 * a master record come before the column is added.
 */
#include "screens/settlement/HTWProvisionalAmountGrids.h"

#include "constants/RegionalTexts.h"
#include "rules/ProjectTraits.h"
#include "screens/Layout.h"
#include "screens/MasterLookup.h"

#include <HostFrameURLs.h>

void RKAQelvarJSHTWProvisionalAmountGridFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    // There is no move step: the second title group relies on the audited amount and its
    // tax-inclusive column standing side by side already.
    addHasTaxColSetting(setting);
    changeHasTaxCaptions(setting);
    setHasTaxColsWidth(setting);
    combHasTaxTitleCells(setting);
}

void RKAQelvarJSHTWProvisionalAmountGridFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    layout::addAfter(setting, c_sIdentity_SS_HasTaxAmount, c_sIdentity_SS_Accounts, c_sCaption_JSAmountHasTax,
                     layout::submittedHasTaxAmount(ptnProvisionalAmountDetail), layout::Align::General);
}

void RKAQelvarJSHTWProvisionalAmountGridFrameExtension::changeHasTaxCaptions(MBTGridSetting* setting)
{
    // Both sides share one caption: the title row above tells them apart.
    layout::setCaption(setting, c_sIdentity_SS_Accounts, c_sCaption_JS_Accounts);
    layout::setCaption(setting, c_sIdentity_JS_HTN_ZLJE_SD_Amount, c_sCaption_JS_Accounts);
}

void RKAQelvarJSHTWProvisionalAmountGridFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SS_HasTaxAmount, 120);
    layout::setWidth(setting, c_sIdentity_SD_HasTax_ProAmount, 120);
}

void RKAQelvarJSHTWProvisionalAmountGridFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    // This grid gives up its fixed edit columns before the two groups are laid across its columns.
    setting->setFixedEditCols(0);
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_Accounts, c_sIdentity_SS_HasTaxAmount},
                                  {c_sCaption_SD, c_sIdentity_JS_HTN_ZLJE_SD_Amount, c_sIdentity_SD_HasTax_ProAmount}});
}

void RKAQelvarJSHTWProvisionalAmountAuditingDetailGridFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    // Without full-cost pricing the method ends with the setting unchanged.
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
}

void RKAQelvarJSHTWProvisionalAmountAuditingDetailGridFrameExtension::customizeHasTaxGridSetting(
    MBTGridSetting* setting)
{
    addHasTaxColSetting(setting);
    setHasTaxColsWidth(setting);
}

void RKAQelvarJSHTWProvisionalAmountAuditingDetailGridFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    // Asks the frame under which the HTW master is registered; with no record there, the detail
    // grid gets no tax-inclusive column.
    if (!hasMasterRecord(*this, PMXJobFrameURLUtils::provisionalAmountGridFrameURL()))
        return;
    layout::addAfter(setting, c_sIdentity_SS_HasTax_ProAmount, texts::amountCol, c_sCaption_JSAmountHasTax,
                     layout::detailHasTaxAmount(), layout::Align::General);
}

void RKAQelvarJSHTWProvisionalAmountAuditingDetailGridFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SS_HasTax_ProAmount, 120);
}
