/*
 * Pairs each side's amount with its tax-inclusive amount in a master grid and adds a tax-inclusive
 * column to its detail grid. Columns are added and moved before the title is built, since the
 * title names them as group ends. The detail extension tests for full-cost pricing itself, then
 * adds its column only if the master frame has a record.
 */
#include "screens/settlement/HTWProjectProvisionalResGrids.h"

#include "rules/ProjectTraits.h"
#include "screens/Layout.h"
#include "screens/MasterLookup.h"

#include <HostFrameURLs.h>

void RKAQelvarJSHTWProjectProvisionalResGridFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    addHasTaxColSetting(setting);
    moveHasTaxCol(setting);
    changeHasTaxCaptions(setting);
    combHasTaxTitleCells(setting);
    setHasTaxColsWidth(setting);
}

void RKAQelvarJSHTWProjectProvisionalResGridFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    layout::addAfter(setting, c_sIdentity_SS_HasTaxAmount, c_sIdentity_SS_Accounts, c_sCaption_JSAmountHasTax,
                     layout::submittedHasTaxAmount(ptnProjectProvisionalResDetail), layout::Align::Right);
}

void RKAQelvarJSHTWProjectProvisionalResGridFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    // Only the audited column needs moving, as addHasTaxColSetting already puts the submitted one
    // directly after its amount.
    layout::moveAfter(setting, c_sIdentity_SD_HasTaxAmount2, c_sIdentity_SD_Accounts);
}

void RKAQelvarJSHTWProjectProvisionalResGridFrameExtension::changeHasTaxCaptions(MBTGridSetting* setting)
{
    // Both sides share one caption: the title row above tells them apart.
    layout::setCaption(setting, c_sIdentity_SD_Accounts, c_sCaption_JS_Accounts);
    layout::setCaption(setting, c_sIdentity_SS_Accounts, c_sCaption_JS_Accounts);
}

void RKAQelvarJSHTWProjectProvisionalResGridFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    // Two groups of two columns: SS_Accounts with SS_HasTaxAmount, and SD_Accounts with
    // SD_HasTaxAmount2. A column left between two ends would fall under the same caption.
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_Accounts, c_sIdentity_SS_HasTaxAmount},
                                  {c_sCaption_SD, c_sIdentity_SD_Accounts, c_sIdentity_SD_HasTaxAmount2}});
}

void RKAQelvarJSHTWProjectProvisionalResGridFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SS_HasTaxAmount, 120);
    layout::setWidth(setting, c_sIdentity_SD_HasTaxAmount2, 120);
}

void RKAQelvarJSHTWProjectProvisionalResAuditingDetailGridFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    // A job that is not priced at full cost leaves the setting untouched, the sequence number
    // included.
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
}

void RKAQelvarJSHTWProjectProvisionalResAuditingDetailGridFrameExtension::customizeHasTaxGridSetting(
    MBTGridSetting* setting)
{
    addHasTaxColSetting(setting);
    setHasTaxColsWidth(setting);
    setHasTaxColsVisible(setting);
}

void RKAQelvarJSHTWProjectProvisionalResAuditingDetailGridFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    // The frame asked for is the PMX one, under which the master extension of this detail grid is
    // registered. When it has no record the column is left out.
    if (!hasMasterRecord(*this, PMXJobFrameURLUtils::projectProvisionalResGridFrameURL()))
        return;
    layout::addAfter(setting, c_sIdentity_SS_HasTax_ProAmount, c_sIdentity_SD_Accounts, c_sCaption_JSAmountHasTax,
                     layout::detailHasTaxAmount(), layout::Align::General);
}

void RKAQelvarJSHTWProjectProvisionalResAuditingDetailGridFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SS_HasTax_ProAmount, 120);
}

void RKAQelvarJSHTWProjectProvisionalResAuditingDetailGridFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    // Runs whether or not the tax-inclusive column was added, so a full-cost job hides the
    // sequence number even without a master record.
    layout::hide(setting, c_sIdentity_SD_SequenceNo);
}
