/*
 * Lays out the provisional amounts grid and its auditing detail grid. The main grid builds on the
 * base class layout, pairs each side's amount with a tax-inclusive column and captions the amounts
 * in yuan. The detail grid has a different base class, so it makes the full-cost test itself
 * before adding its tax-inclusive column, and then changes the amount caption for every job.
 */
#include "screens/budget/ProvisionalAmountGrids.h"

#include "constants/RegionalTexts.h"
#include "rules/ProjectTraits.h"
#include "screens/Layout.h"
#include "screens/MasterLookup.h"

#include <HostFrameURLs.h>

void RKAQelvarYSProvisionalAmountGridFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    // The base layout runs first, so the captions set below are applied on top of it.
    RKAQelvarYSOtherCompleteRateFrameExtension::customizeGridSetting(setting);

    // The amounts are captioned in yuan whatever the rate method.
    if (!isRateMethodTwo())
        changeHasTaxCaptions(setting);
}

void RKAQelvarYSProvisionalAmountGridFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    // Widths and title come last because both name the submitted tax-inclusive column, which
    // exists only once addHasTaxColSetting has run.
    setHasTaxColsVisible(setting);
    moveHasTaxCol(setting);
    addHasTaxColSetting(setting);
    changeHasTaxCaptions(setting);
    setHasTaxColsWidth(setting);
    combHasTaxTitleCells(setting);
}

void RKAQelvarYSProvisionalAmountGridFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    layout::show(setting, c_sIdentity_SD_HasTax_ProAmount);
}

void RKAQelvarYSProvisionalAmountGridFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    // Only the audited column needs a move; the submitted one is created in its place by
    // addHasTaxColSetting.
    layout::moveAfter(setting, c_sIdentity_SD_HasTax_ProAmount, c_sIdentity_JS_HTN_ZLJE_SD_Amount);
}

void RKAQelvarYSProvisionalAmountGridFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    layout::addAfter(setting, c_sIdentity_SS_HasTax_ProAmount, c_sIdentity_YS_QD_ProAmount_SSDB_ProAmount,
                     c_sCaption_HasTax_ProAmount, layout::submittedHasTaxAmount(ptnProvisionalAmountDetail),
                     layout::Align::General);
}

void RKAQelvarYSProvisionalAmountGridFrameExtension::changeHasTaxCaptions(MBTGridSetting* setting)
{
    // Also called straight from customizeGridSetting when isRateMethodTwo() is false, so it may
    // touch only columns that are there without the tax-inclusive layout.
    layout::setCaption(setting, c_sIdentity_YS_QD_ProAmount_SSDB_ProAmount, c_sCaption_SS_Yuan_ProAmount);
    layout::setCaption(setting, c_sIdentity_JS_HTN_ZLJE_SD_Amount, c_sCaption_SD_Yuan_ProAmount);
}

void RKAQelvarYSProvisionalAmountGridFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_YS_QD_ProAmount_SSDB_ProAmount, 100);
    layout::setWidth(setting, c_sIdentity_JS_HTN_ZLJE_SD_Amount, 100);
    layout::setWidth(setting, c_sIdentity_SD_HasTax_ProAmount, 120);
    layout::setWidth(setting, c_sIdentity_SS_HasTax_ProAmount, 120);
}

void RKAQelvarYSProvisionalAmountGridFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    setting->setFixedEditCols(0);
    // Each side's group pairs its amount with the tax-inclusive column that follows it, so this
    // relies on the earlier move and add.
    layout::twoRowTitle(setting,
                        {{c_sCaption_SS, c_sIdentity_YS_QD_ProAmount_SSDB_ProAmount, c_sIdentity_SS_HasTax_ProAmount},
                         {c_sCaption_SD, c_sIdentity_JS_HTN_ZLJE_SD_Amount, c_sIdentity_SD_HasTax_ProAmount}});
}

void RKAQelvarYSProvisionalAmountAuditingDetailGridFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    // A job that is not full cost skips the tax-inclusive column but still gets the new amount
    // caption below.
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
    changeAmountCaption(setting);
}

void RKAQelvarYSProvisionalAmountAuditingDetailGridFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    addHasTaxColSetting(setting);
    setHasTaxColsWidth(setting);
}

void RKAQelvarYSProvisionalAmountAuditingDetailGridFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    // The main grid must supply a master record; otherwise no column is added.
    if (!hasMasterRecord(*this, PMXJobFrameURLUtils::provisionalAmountGridFrameURL()))
        return;
    // The amount column serves as the anchor here and is recaptioned afterwards by
    // changeAmountCaption, which finds it by the same identity.
    layout::addAfter(setting, c_sIdentity_SS_HasTax_ProAmount, texts::amountCol, c_sCaption_HasTax_ProAmount,
                     layout::detailHasTaxAmount(), layout::Align::General);
}

void RKAQelvarYSProvisionalAmountAuditingDetailGridFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SS_HasTax_ProAmount, 120);
}

void RKAQelvarYSProvisionalAmountAuditingDetailGridFrameExtension::changeAmountCaption(MBTGridSetting* setting)
{
    layout::setCaption(setting, texts::amountCol, c_sCaption_Yuan_ProAmount);
}
