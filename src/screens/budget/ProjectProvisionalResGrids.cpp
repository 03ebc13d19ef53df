/*
 * Lays out the tax-inclusive columns of the specialist works grid and of its detail grid. The main
 * grid shows the audited column, adds the submitted one, places each next to its side's amount and
 * then groups the pairs under a two-row title. The detail grid looks for a master record in the
 * main grid and adds its one column only if there is one.
 */
#include "screens/budget/ProjectProvisionalResGrids.h"

#include "screens/Layout.h"
#include "screens/MasterLookup.h"

#include <HostFrameURLs.h>

void RKAQelvarYSProjectProvisionalResFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    setHasTaxColsVisible(setting);
    // Adding comes before moving and titling, since both later steps refer to the submitted column
    // by its identity.
    addHasTaxColSetting(setting);
    moveHasTaxCol(setting);
    changeHasTaxCaptions(setting);
    combHasTaxTitleCells(setting);
    setHasTaxColsWidth(setting);
}

void RKAQelvarYSProjectProvisionalResFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    layout::show(setting, c_sIdentity_SD_HasTaxAmount2);
}

void RKAQelvarYSProjectProvisionalResFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    // The submitted value is taken from the detail table, although the column belongs to the main
    // grid.
    layout::addAfter(setting, c_sIdentity_SS_HasTaxAmount, c_sIdentity_SS_Accounts, c_sCaption_SS_HasTaxAmount2,
                     layout::submittedHasTaxAmount(ptnProjectProvisionalResDetail), layout::Align::Right);
}

void RKAQelvarYSProjectProvisionalResFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    layout::moveAfter(setting, c_sIdentity_SD_HasTaxAmount2, c_sIdentity_SD_Accounts);
    layout::moveAfter(setting, c_sIdentity_SS_HasTaxAmount, c_sIdentity_SS_Accounts);
}

void RKAQelvarYSProjectProvisionalResFrameExtension::changeHasTaxCaptions(MBTGridSetting* setting)
{
    // Both sides share one caption: the title row above tells them apart.
    layout::setCaption(setting, c_sIdentity_SD_Accounts, c_sCaption_SD_Accounts);
    layout::setCaption(setting, c_sIdentity_SS_Accounts, c_sCaption_SD_Accounts);
}

void RKAQelvarYSProjectProvisionalResFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    // Each group starts at the amount and ends at the tax-inclusive amount, which moveHasTaxCol
    // has put directly after it.
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_Accounts, c_sIdentity_SS_HasTaxAmount},
                                  {c_sCaption_SD, c_sIdentity_SD_Accounts, c_sIdentity_SD_HasTaxAmount2}});
}

void RKAQelvarYSProjectProvisionalResFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SD_Accounts, 60);
    layout::setWidth(setting, c_sIdentity_SS_Accounts, 60);
}

void RKAQelvarYSProjectProvisionalResDetailFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    addHasTaxColSetting(setting);
}

void RKAQelvarYSProjectProvisionalResDetailFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    // Looked up by the main grid's frame URL; with no record there the layout stays unchanged.
    if (!hasMasterRecord(*this, PMXJobFrameURLUtils::projectProvisionalResGridFrameURL()))
        return;
    layout::addAfter(setting, c_sIdentity_SD_HasTaxAmount2, c_sIdentity_SD_Accounts, c_sCaption_SS_HasTaxAmount2,
                     layout::detailHasTaxAmount(), layout::Align::Right);
}
