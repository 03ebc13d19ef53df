/*
 * Replaces the amounts with tax-inclusive amounts in the overall service cost grids of three
 * compare screens. Each class tests for a full-cost job and then follows the same path: drop the
 * group row, add the submitted column, switch visibility, move the audited column and build a new
 * title. The classes differ in the caption of the submitted column and in which column holds the
 * audited tax-inclusive amount.
 */
#include "screens/compare/OverallServiceCostGrids.h"

#include "rules/ProjectTraits.h"
#include "screens/Layout.h"

void RKACompareQelvarYSOverallServiceCostGridFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    // For any other job the method makes no change to the layout.
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
}

void RKACompareQelvarYSOverallServiceCostGridFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    // The order matters: the submitted column has to be added and the audited one moved before the
    // title groups can end at them.
    layout::dropGroupRow(setting);
    addHasTaxColSetting(setting);
    setHasTaxColsVisible(setting);
    moveHasTaxCol(setting);
    combHasTaxTitleCells(setting);
}

void RKACompareQelvarYSOverallServiceCostGridFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    layout::addAfter(setting, c_sIdentity_SS_HasTaxAmount, c_sIdentity_SS_Accounts, c_sCaption_SS_HasTaxAmount2,
                     layout::submittedHasTaxAmount(ptnOverallServiceCost), layout::Align::General);
}

void RKACompareQelvarYSOverallServiceCostGridFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    // The amounts are hidden, not removed, because moveHasTaxCol still uses the audited amount as
    // its anchor.
    layout::hide(setting, c_sIdentity_SD_Accounts);
    layout::hide(setting, c_sIdentity_SS_Accounts);
    layout::show(setting, c_sIdentity_SD_HasTaxAmount2);
}

void RKACompareQelvarYSOverallServiceCostGridFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    // The anchor is hidden by now, so the tax-inclusive column appears where the amount used to
    // be.
    layout::moveAfter(setting, c_sIdentity_SD_HasTaxAmount2, c_sIdentity_SD_Accounts);
}

void RKACompareQelvarYSOverallServiceCostGridFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    // Each group starts at its side's sequence number and ends at the tax-inclusive amount, which
    // stands in for the hidden amount.
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_SequenceNo, c_sIdentity_SS_HasTaxAmount},
                                  {c_sCaption_SD, c_sIdentity_SD_SequenceNo, c_sIdentity_SD_HasTaxAmount2}});
}

void RKACompareQelvarJSHTNOverallServiceCostFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
}

void RKACompareQelvarJSHTNOverallServiceCostFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    layout::dropGroupRow(setting);
    addHasTaxColSetting(setting);
    setHasTaxColsVisible(setting);
    moveHasTaxCol(setting);
    combHasTaxTitleCells(setting);
}

void RKACompareQelvarJSHTNOverallServiceCostFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    // Same table and anchor as in the budget audit, but with the settlement caption.
    layout::addAfter(setting, c_sIdentity_SS_HasTaxAmount, c_sIdentity_SS_Accounts, c_sCaption_JSAmountHasTax,
                     layout::submittedHasTaxAmount(ptnOverallServiceCost), layout::Align::General);
}

void RKACompareQelvarJSHTNOverallServiceCostFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    layout::hide(setting, c_sIdentity_SD_Accounts);
    layout::hide(setting, c_sIdentity_SS_Accounts);
    // Within contract the audited amount has an identity of its own. This step, moveHasTaxCol and
    // combHasTaxTitleCells must all name the same one, or the title would end at a column that was
    // neither shown nor moved.
    layout::show(setting, c_sIdentity_SD_JS_HasTax_ProAmount);
}

void RKACompareQelvarJSHTNOverallServiceCostFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    layout::moveAfter(setting, c_sIdentity_SD_JS_HasTax_ProAmount, c_sIdentity_SD_Accounts);
}

void RKACompareQelvarJSHTNOverallServiceCostFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_SequenceNo, c_sIdentity_SS_HasTaxAmount},
                                  {c_sCaption_SD, c_sIdentity_SD_SequenceNo, c_sIdentity_SD_JS_HasTax_ProAmount}});
}

void RKACompareQelvarJSHTWOverallServiceCostFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    if (isFullCost(getJobService()))
        customizeHasTaxGridSetting(setting);
}

void RKACompareQelvarJSHTWOverallServiceCostFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    // Same sequence as within contract, but the steps are separate methods, so a change to one
    // class does not reach the other.
    layout::dropGroupRow(setting);
    addHasTaxColSetting(setting);
    setHasTaxColsVisible(setting);
    moveHasTaxCol(setting);
    combHasTaxTitleCells(setting);
}

void RKACompareQelvarJSHTWOverallServiceCostFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    layout::addAfter(setting, c_sIdentity_SS_HasTaxAmount, c_sIdentity_SS_Accounts, c_sCaption_JSAmountHasTax,
                     layout::submittedHasTaxAmount(ptnOverallServiceCost), layout::Align::General);
}

void RKACompareQelvarJSHTWOverallServiceCostFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    layout::hide(setting, c_sIdentity_SD_Accounts);
    layout::hide(setting, c_sIdentity_SS_Accounts);
    // Outside contract the audited column is the one the budget audit uses, not the one used
    // within contract.
    layout::show(setting, c_sIdentity_SD_HasTaxAmount2);
}

void RKACompareQelvarJSHTWOverallServiceCostFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    // Relies on the audited amount still being in the layout, although it is hidden.
    layout::moveAfter(setting, c_sIdentity_SD_HasTaxAmount2, c_sIdentity_SD_Accounts);
}

void RKACompareQelvarJSHTWOverallServiceCostFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_SequenceNo, c_sIdentity_SS_HasTaxAmount},
                                  {c_sCaption_SD, c_sIdentity_SD_SequenceNo, c_sIdentity_SD_HasTaxAmount2}});
}
