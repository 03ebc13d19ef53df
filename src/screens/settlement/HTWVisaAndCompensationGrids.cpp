/*
 * Builds a submitted and an audited group in a summary grid, each ending in a tax-inclusive
 * amount, and adds a tax-inclusive total to its detail grid. The submitted amount is a new column,
 * whereas the audited one is an existing column that is shown and moved. Grouping comes last
 * because its ranges end at these two columns.
 */
#include "screens/settlement/HTWVisaAndCompensationGrids.h"

#include "screens/Layout.h"
#include "screens/MasterLookup.h"

#include <HostFrameURLs.h>

void RKAQelvarJSHTWVisaAndComSumFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    addHasTaxColSetting(setting);
    setHasTaxColsVisible(setting);
    moveHasTaxCol(setting);
    combHasTaxTitleCells(setting);
}

void RKAQelvarJSHTWVisaAndComSumFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    // The old group row is dropped first; combHasTaxTitleCells supplies its replacement.
    layout::dropGroupRow(setting);
    layout::addAfter(setting, c_sIdentity_SS_HasTaxAmount, c_sIdentity_SS_Amount, c_sCaption_JSHJHasTax,
                     layout::submittedHasTaxAmount(ptnVisaAndCompensationSummary), layout::Align::Right);
}

void RKAQelvarJSHTWVisaAndComSumFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    // The audited side's column, although its identity names no side.
    layout::show(setting, c_sIdentity_AmountHasTax);
}

void RKAQelvarJSHTWVisaAndComSumFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    // Puts the audited tax-inclusive amount directly after its amount, as the end of the range
    // that starts at SD_ResQuantity.
    layout::moveAfter(setting, c_sIdentity_AmountHasTax, c_sIdentity_SD_Amount);
}

void RKAQelvarJSHTWVisaAndComSumFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    // Each range opens at the quantity column, so the quantity and the columns up to the
    // tax-inclusive amount share one caption.
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_ResQuantity, c_sIdentity_SS_HasTaxAmount},
                                  {c_sCaption_SD, c_sIdentity_SD_ResQuantity, c_sIdentity_AmountHasTax}});
}

void RKAQelvarJSHTWVisaAndComSumDetailFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    addHasTaxColSetting(setting);
    setHasTaxColsWidth(setting);
}

void RKAQelvarJSHTWVisaAndComSumDetailFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    // The detail column is added only when the summary frame has a record.
    if (!hasMasterRecord(*this, PMXJobFrameURLUtils::VisaAndCompensationSummaryGridFrameURL()))
        return;
    layout::addAfter(setting, c_sIdentity_SD_HasTaxAmount2, c_sIdentity_JS_HTN_FBFX_SD_Amount, c_sCaption_JSHJHasTax,
                     layout::detailHasTaxAmount(), layout::Align::Right);
}

void RKAQelvarJSHTWVisaAndComSumDetailFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SD_HasTaxAmount2, 110);
}
