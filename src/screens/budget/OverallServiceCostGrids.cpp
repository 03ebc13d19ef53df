/*
 * Lays out the tax-inclusive columns of the overall service cost grid and of its detail grid. In
 * the main grid the audited tax-inclusive column is shown, a submitted one is added, both are set
 * beside their amounts, and a two-row title then groups each side. The detail grid gains a single
 * column, and only when a master record is found for it.
 */
#include "screens/budget/OverallServiceCostGrids.h"

#include "constants/RegionalTexts.h"
#include "screens/Layout.h"
#include "screens/MasterLookup.h"

#include <HostFrameURLs.h>

void RKAQelvarYSOverallServiceCostFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    // The title step comes after adding and moving, because its groups name the tax-inclusive
    // columns, which must exist and stand in place by then.
    setHasTaxColsVisible(setting);
    addHasTaxColSetting(setting);
    moveHasTaxCol(setting);
    changeHasTaxCaptions(setting);
    combHasTaxTitleCells(setting);
    setHasTaxColsWidth(setting);
}

void RKAQelvarYSOverallServiceCostFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    layout::show(setting, c_sIdentity_SD_HasTaxAmount2);
}

void RKAQelvarYSOverallServiceCostFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    // The existing group row goes before the columns change; combHasTaxTitleCells builds the new
    // title later.
    layout::dropGroupRow(setting);
    layout::addAfter(setting, c_sIdentity_SS_HasTaxAmount, c_sIdentity_SS_Accounts, c_sCaption_SS_HasTaxAmount2,
                     layout::submittedHasTaxAmount(ptnOverallServiceCost), layout::Align::Right);
}

void RKAQelvarYSOverallServiceCostFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    layout::moveAfter(setting, c_sIdentity_SD_HasTaxAmount2, c_sIdentity_SD_Accounts);
    // addHasTaxColSetting already put this column here, so the line matters when an override adds
    // it elsewhere.
    layout::moveAfter(setting, c_sIdentity_SS_HasTaxAmount, c_sIdentity_SS_Accounts);
}

void RKAQelvarYSOverallServiceCostFrameExtension::changeHasTaxCaptions(MBTGridSetting* setting)
{
    // Both sides share one caption: the title row above tells them apart.
    layout::setCaption(setting, c_sIdentity_SD_Accounts, c_sCaption_SD_Accounts);
    layout::setCaption(setting, c_sIdentity_SS_Accounts, c_sCaption_SD_Accounts);
}

void RKAQelvarYSOverallServiceCostFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_ProjValue, c_sIdentity_SS_HasTaxAmount},
                                  {c_sCaption_SD, c_sIdentity_SD_ProjValue, c_sIdentity_SD_HasTaxAmount2}});
}

void RKAQelvarYSOverallServiceCostFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SD_Accounts, 60);
    layout::setWidth(setting, c_sIdentity_SS_Accounts, 60);
}

void RKAQelvarYSOverallServiceCostDetailFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    addHasTaxColSetting(setting);
}

void RKAQelvarYSOverallServiceCostDetailFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    // Without a master record the detail grid keeps its columns as they are.
    if (!hasMasterRecord(*this, PMXJobFrameURLUtils::overallServiceCostGridFrameURL()))
        return;
    layout::addAfter(setting, c_sIdentity_SD_HasTaxAmount2, texts::amountCol, c_sCaption_SS_HasTaxAmount2,
                     layout::detailHasTaxAmount(), layout::Align::Right);
}
