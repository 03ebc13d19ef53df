#pragma once

#include <HostFrameExtensions.h>

// The claims and site instructions (索赔与现场签证) on the compare screens. For a full-cost job the two amount columns
// themselves show the tax-inclusive amounts: no column is added.

/// Budget audit.
class RKACompareQelvarYSVisaAndCompensationSummaryGridFrameExtension final : public RKACompareYSGridFrameExtension
{
public:
    using RKACompareYSGridFrameExtension::RKACompareYSGridFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;

private:
    void customizeHasTaxGridSetting(MBTGridSetting* setting);
    void changeHasTaxCaptions(MBTGridSetting* setting);
    void combHasTaxTitleCells(MBTGridSetting* setting);
};

/// Settlement outside contract.
class RKACompareQelvarJSHTWVisaAndComSumFrameExtension : public RKACompareYSGridFrameExtension
{
public:
    using RKACompareYSGridFrameExtension::RKACompareYSGridFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;

protected:
    virtual void customizeHasTaxGridSetting(MBTGridSetting* setting);

private:
    void changeHasTaxCaptions(MBTGridSetting* setting);
    void setHasTaxColsWidth(MBTGridSetting* setting);
};
