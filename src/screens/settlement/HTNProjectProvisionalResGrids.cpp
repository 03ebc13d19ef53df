/*
 * Lays out the tax-inclusive columns of a master grid, which shows three pairs of amount and
 * tax-inclusive amount, and of its detail grid. The master gains the submitted column, its other
 * pairs are brought side by side, and a two-row title then spans each pair. The detail extension
 * tests for full-cost pricing itself and adds its column only when the master frame has a record.
 * The steps edit one shared MBTGridSetting, so later ones rely on the columns that earlier ones
 * placed.
 */
#include "screens/settlement/HTNProjectProvisionalResGrids.h"

#include "rules/ProjectTraits.h"
#include "screens/Layout.h"
#include "screens/MasterLookup.h"

#include <HostFrameURLs.h>

void RKAQelvarJSHTNProjectProvisionalResGridFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    // The submitted tax-inclusive column is added first because the title and width steps below
    // refer to it by identity.
    addHasTaxColSetting(setting);
    moveHasTaxCol(setting);
    changeHasTaxCaptions(setting);
    combHasTaxTitleCells(setting);
    setHasTaxColsWidth(setting);
}

void RKAQelvarJSHTNProjectProvisionalResGridFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    layout::addAfter(setting, c_sIdentity_SS_HasTaxAmount, c_sIdentity_SS_Accounts, c_sCaption_SS_HasTaxAmount2,
                     layout::submittedHasTaxAmount(ptnProjectProvisionalResDetail), layout::Align::Right);
}

void RKAQelvarJSHTNProjectProvisionalResGridFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    // Each tax-inclusive column goes directly after its own amount, so that a title group, given
    // by its first and last column, covers just that pair.
    layout::moveAfter(setting, c_sIdentity_SD_JSHT_HasTax_ProAmount, c_sIdentity_HT_PreTaxAmount);
    layout::moveAfter(setting, c_sIdentity_SD_JS_HasTax_ProAmount, c_sIdentity_SD_Accounts);
}

void RKAQelvarJSHTNProjectProvisionalResGridFrameExtension::changeHasTaxCaptions(MBTGridSetting* setting)
{
    // The three groups share their captions: the title row above tells them apart.
    layout::setCaption(setting, c_sIdentity_HT_PreTaxAmount, c_sCaption_SD_Accounts);
    layout::setCaption(setting, c_sIdentity_SD_JSHT_HasTax_ProAmount, c_sCaption_SS_HasTaxAmount2);
    layout::setCaption(setting, c_sIdentity_SD_Accounts, c_sCaption_SD_Accounts);
    layout::setCaption(setting, c_sIdentity_SD_JS_HasTax_ProAmount, c_sCaption_SS_HasTaxAmount2);
    layout::setCaption(setting, c_sIdentity_SS_Accounts, c_sCaption_SD_Accounts);
}

void RKAQelvarJSHTNProjectProvisionalResGridFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    // Each entry is a caption with the first and last column of its group. SS_Accounts to
    // SS_HasTaxAmount, for example, is two columns wide because the second was added right after
    // the first.
    layout::twoRowTitle(setting, {{c_sCaption_HT, c_sIdentity_HT_PreTaxAmount, c_sIdentity_SD_JSHT_HasTax_ProAmount},
                                  {c_sCaption_SD_JS, c_sIdentity_SD_Accounts, c_sIdentity_SD_JS_HasTax_ProAmount},
                                  {c_sCaption_SS_JS, c_sIdentity_SS_Accounts, c_sIdentity_SS_HasTaxAmount}});
}

void RKAQelvarJSHTNProjectProvisionalResGridFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SD_JSHT_HasTax_ProAmount, 80);
    layout::setWidth(setting, c_sIdentity_SD_JS_HasTax_ProAmount, 80);
    layout::setWidth(setting, c_sIdentity_SS_HasTaxAmount, 80);
    layout::setWidth(setting, c_sIdentity_SS_Accounts, 60);
    layout::setWidth(setting, c_sIdentity_HT_PreTaxAmount, 60);
    layout::setWidth(setting, c_sIdentity_SD_Accounts, 60);
}

void RKAQelvarJSHTNProjectProvisionalResAuditingDetailGridFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    // The full-cost test has to be made here, before any step runs; for a job priced otherwise the
    // setting is left untouched.
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
}

void RKAQelvarJSHTNProjectProvisionalResAuditingDetailGridFrameExtension::customizeHasTaxGridSetting(
    MBTGridSetting* setting)
{
    addHasTaxColSetting(setting);
    setHasTaxColsWidth(setting);
    setHasTaxColsVisible(setting);
}

void RKAQelvarJSHTNProjectProvisionalResAuditingDetailGridFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    // Without a master record the column is left out, but the hiding of the sequence number still
    // takes place.
    if (!hasMasterRecord(*this, VTEJobFrameURLUtils::projectProvisionalResGridFrameURL()))
        return;
    layout::addAfter(setting, c_sIdentity_SS_HasTax_ProAmount, c_sIdentity_SD_Accounts, c_sCaption_SS_HasTaxAmount2,
                     layout::contractDetailHasTaxAmount(), layout::Align::General);
}

void RKAQelvarJSHTNProjectProvisionalResAuditingDetailGridFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SS_HasTax_ProAmount, 80);
    layout::setWidth(setting, c_sIdentity_SD_Accounts, 80);
}

void RKAQelvarJSHTNProjectProvisionalResAuditingDetailGridFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    layout::hide(setting, c_sIdentity_SD_SequenceNo);
}
