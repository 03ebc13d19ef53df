/*
 * Lays out the tax-inclusive columns of the claims and site instructions summary and of its detail
 * grid. The summary adds a submitted column, shows the audited one beside its amount, and groups
 * both sides under a two-row title. The detail grid adds one column after the total price,
 * provided the summary has a master record.
 */
#include "screens/budget/VisaAndCompensationGrids.h"

#include "constants/RegionalTexts.h"
#include "screens/Layout.h"
#include "screens/MasterLookup.h"

#include <HostFrameURLs.h>

void RKAQelvarYSVisaAndCompensationSummaryGridFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    // The present group row is dropped first and replaced by combHasTaxTitleCells, once both
    // tax-inclusive columns are in place.
    layout::dropGroupRow(setting);
    addHasTaxColSetting(setting);
    setHasTaxColsVisible(setting);
    moveHasTaxCol(setting);
    combHasTaxTitleCells(setting);
    setHasTaxColsWidth(setting);
}

void RKAQelvarYSVisaAndCompensationSummaryGridFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    layout::addAfter(setting, c_sIdentity_SS_AmountHasTax, c_sIdentity_SS_Amount, c_sCaption_AmountHasTax,
                     layout::submittedHasTaxAmount(ptnVisaAndCompensationSummary), layout::Align::Right);
}

void RKAQelvarYSVisaAndCompensationSummaryGridFrameExtension::setHasTaxColsVisible(MBTGridSetting* setting)
{
    // The audited side's column, although its identity names no side.
    layout::show(setting, c_sIdentity_AmountHasTax);
}

void RKAQelvarYSVisaAndCompensationSummaryGridFrameExtension::moveHasTaxCol(MBTGridSetting* setting)
{
    // The submitted column needs no move, as addHasTaxColSetting creates it right after its
    // amount.
    layout::moveAfter(setting, c_sIdentity_AmountHasTax, c_sIdentity_SD_Amount);
}

void RKAQelvarYSVisaAndCompensationSummaryGridFrameExtension::combHasTaxTitleCells(MBTGridSetting* setting)
{
    // The groups start at the quantities, so each one takes in its side's amount as well as the
    // tax-inclusive amount.
    layout::twoRowTitle(setting, {{c_sCaption_SS, c_sIdentity_SS_ResQuantity, c_sIdentity_SS_AmountHasTax},
                                  {c_sCaption_SD, c_sIdentity_SD_ResQuantity, c_sIdentity_AmountHasTax}});
}

void RKAQelvarYSVisaAndCompensationSummaryGridFrameExtension::setHasTaxColsWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, c_sIdentity_SS_AmountHasTax, 80);
    layout::setWidth(setting, c_sIdentity_AmountHasTax, 80);
}

void RKAQelvarYSVisaAndCompensationSummaryDetailFrameExtension::customizeHasTaxGridSetting(MBTGridSetting* setting)
{
    addHasTaxColSetting(setting);
}

void RKAQelvarYSVisaAndCompensationSummaryDetailFrameExtension::addHasTaxColSetting(MBTGridSetting* setting)
{
    if (!hasMasterRecord(*this, PMXJobFrameURLUtils::VisaAndCompensationSummaryGridFrameURL()))
        return;
    // This identity is not the summary's audited column, which is c_sIdentity_AmountHasTax.
    layout::addAfter(setting, c_sIdentity_SD_AmountHasTax, texts::totalPriceCol, c_sCaption_AmountHasTax,
                     layout::detailHasTaxAmount(), layout::Align::Right);
}
