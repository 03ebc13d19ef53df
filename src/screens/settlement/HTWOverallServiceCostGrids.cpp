/*
 * Adds and groups tax-inclusive columns in a master grid, and adds one such column to its detail
 * grid. The master steps go from adding to moving to grouping, because a title group covers
 * everything between its first and last column. The detail column depends on a lookup of a record
 * in the master frame.
 */
#include "screens/settlement/HTWOverallServiceCostGrids.h"

#include "constants/RegionalTexts.h"
#include "screens/Layout.h"
#include "screens/MasterLookup.h"

#include <HostFrameURLs.h>

void RKAQelvarJSHTWOverallServiceCostGridFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    addHasTaxColSetting(setting);
    moveHasTaxCol(setting);
    combHasTaxTitleCells(setting);
}

void RKAQelvarJSHTWOverallServiceCostGridFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    // The present group row goes first; combHasTaxTitleCells later builds a new two-row title over
    // the changed columns.
    layout::dropGroupRow(setting);
    // Despite its name, c_sCidJSHasTaxAmount is the caption.
    layout::addAfter(setting, c_sIdentity_SS_HasTaxAmount, c_sIdentity_SS_Accounts, c_sCidJSHasTaxAmount,
                     layout::submittedHasTaxAmount(ptnOverallServiceCost), layout::Align::Right);
}

void RKAQelvarJSHTWOverallServiceCostGridFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    layout::moveAfter(setting, c_sIdentity_SD_HasTaxAmount2, c_sIdentity_SD_Accounts);
}

void RKAQelvarJSHTWOverallServiceCostGridFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    // Each group starts at its ProjValue column rather than at the amount, so the columns from
    // there up to the tax-inclusive amount share the caption of that side.
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_ProjValue, c_sIdentity_SS_HasTaxAmount},
                                  {c_sCaption_SD, c_sIdentity_SD_ProjValue, c_sIdentity_SD_HasTaxAmount2}});
}

void RKAQelvarJSHTWOverallServiceCostDetailFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    addHasTaxColSetting(setting);
    setHasTaxColsWidth(setting);
}

void RKAQelvarJSHTWOverallServiceCostDetailFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    // Returning here leaves the detail grid without a tax-inclusive column.
    if (!hasMasterRecord(*this, PMXJobFrameURLUtils::overallServiceCostGridFrameURL()))
        return;
    layout::addAfter(setting, c_sIdentity_SD_HasTaxAmount2, texts::amountCol, c_sCaption_JSAmountHasTax,
                     layout::detailHasTaxAmount(), layout::Align::Right);
}

void RKAQelvarJSHTWOverallServiceCostDetailFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SD_HasTaxAmount2, 110);
}
