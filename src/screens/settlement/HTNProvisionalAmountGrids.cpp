/*
 * Arranges the amounts of a master grid as three two-column groups and adds a tax-inclusive column
 * to its detail grid. In the master, columns are moved, added, captioned and sized before the
 * title row is laid over them. The detail part runs only for full-cost jobs and depends on a
 * record in the master frame.
 */
#include "screens/settlement/HTNProvisionalAmountGrids.h"

#include "constants/RegionalTexts.h"
#include "rules/ProjectTraits.h"
#include "screens/Layout.h"
#include "screens/MasterLookup.h"

#include <HostFrameURLs.h>

void RKAQelvarJSHTNProvisionalAmountGridFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    // The move and the add work on different columns, so either may come first. Both must precede
    // combHasTaxTitleCells, whose groups are defined by the columns at their ends.
    moveHasTaxCol(setting);
    addHasTaxColSetting(setting);
    changeHasTaxCaptions(setting);
    setHasTaxColsWidth(setting);
    combHasTaxTitleCells(setting);
}

void RKAQelvarJSHTNProvisionalAmountGridFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    // The host already has the audited tax-inclusive column beside its amount.
    layout::moveAfter(setting, c_sIdentity_SD_JSHT_HasTax_ProAmount, c_sIdentity_HT_PreTaxAmount);
}

void RKAQelvarJSHTNProvisionalAmountGridFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    // Placed directly after the submitted amount, so this pair needs no move of its own.
    layout::addAfter(setting, c_sIdentity_SS_HasTaxAmount, c_sIdentity_SS_Accounts, c_sCaption_SS_HasTaxAmount2,
                     layout::submittedHasTaxAmount(ptnProvisionalAmountDetail), layout::Align::General);
}

void RKAQelvarJSHTNProvisionalAmountGridFrameExtension::changeHasTaxCaptions(MBTGridSetting* setting)
{
    // The three groups share their captions: the title row above tells them apart.
    layout::setCaption(setting, c_sIdentity_HT_PreTaxAmount, c_sCaption_SD_Accounts);
    layout::setCaption(setting, c_sIdentity_SD_JSHT_HasTax_ProAmount, c_sCaption_SS_HasTaxAmount2);
    // JS_HTN_ZLJE_SD_Amount is the audited amount in this grid, in the role that SD_Accounts has
    // in the grid of estimates for specialist works.
    layout::setCaption(setting, c_sIdentity_JS_HTN_ZLJE_SD_Amount, c_sCaption_SD_Accounts);
    layout::setCaption(setting, c_sIdentity_SD_JS_HasTax_ProAmount, c_sCaption_SS_HasTaxAmount2);
    layout::setCaption(setting, c_sIdentity_SS_Accounts, c_sCaption_SD_Accounts);
}

void RKAQelvarJSHTNProvisionalAmountGridFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SD_JSHT_HasTax_ProAmount, 80);
    layout::setWidth(setting, c_sIdentity_SD_JS_HasTax_ProAmount, 80);
    layout::setWidth(setting, c_sIdentity_SS_HasTaxAmount, 80);
    layout::setWidth(setting, c_sIdentity_SS_Accounts, 60);
    layout::setWidth(setting, c_sIdentity_HT_PreTaxAmount, 60);
    layout::setWidth(setting, c_sIdentity_JS_HTN_ZLJE_SD_Amount, 60);
}

void RKAQelvarJSHTNProvisionalAmountGridFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    // Group ends are column identities, not positions. The middle group runs from
    // JS_HTN_ZLJE_SD_Amount to SD_JS_HasTax_ProAmount and relies on the host keeping those two
    // side by side.
    layout::twoRowTitle(setting,
                        {{c_sCaption_HT, c_sIdentity_HT_PreTaxAmount, c_sIdentity_SD_JSHT_HasTax_ProAmount},
                         {c_sCaption_SD_JS, c_sIdentity_JS_HTN_ZLJE_SD_Amount, c_sIdentity_SD_JS_HasTax_ProAmount},
                         {c_sCaption_SS_JS, c_sIdentity_SS_Accounts, c_sIdentity_SS_HasTaxAmount}});
}

void RKAQelvarJSHTNProvisionalAmountAuditingDetailGridFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    // Only a full-cost job gets the tax-inclusive layout; for others the setting stays as it came.
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
}

void RKAQelvarJSHTNProvisionalAmountAuditingDetailGridFrameExtension::customizeHasTaxGridSetting(
    MBTGridSetting* setting)
{
    // The new column is anchored to texts::amountCol by identity, so giving that column another
    // caption afterwards does not affect where the new one lands.
    addHasTaxColSetting(setting);
    changeHasTaxCaptions(setting);
    setHasTaxColsWidth(setting);
}

void RKAQelvarJSHTNProvisionalAmountAuditingDetailGridFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    // The URL must name the frame that the master of this kind of job uses: the VTE one here,
    // where the HTW counterpart asks for the PMX one. With no master record the new column is
    // omitted, yet the amount column still gets its new caption.
    if (!hasMasterRecord(*this, VTEJobFrameURLUtils::provisionalAmountGridFrameURL()))
        return;
    layout::addAfter(setting, c_sIdentity_SS_HasTaxAmount, texts::amountCol, c_sCaption_SS_HasTaxAmount2,
                     layout::contractDetailHasTaxAmount(), layout::Align::General);
}

void RKAQelvarJSHTNProvisionalAmountAuditingDetailGridFrameExtension::changeHasTaxCaptions(MBTGridSetting* setting)
{
    layout::setCaption(setting, texts::amountCol, c_sCaption_SD_Accounts);
}

void RKAQelvarJSHTNProvisionalAmountAuditingDetailGridFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SS_HasTaxAmount, 80);
    layout::setWidth(setting, texts::amountCol, 80);
}
