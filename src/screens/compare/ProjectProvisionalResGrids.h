#pragma once

#include <HostFrameExtensions.h>

// The estimates for specialist works (专业工程暂估价) on the compare screens. For a full-cost job each side's
// tax-inclusive amount takes the place of its amount.

/// Budget audit.
class RKACompareQelvarYSProjectProvisionalResFrameExtension final : public RKACompareYSGridFrameExtension
{
public:
    using RKACompareYSGridFrameExtension::RKACompareYSGridFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;

private:
    void customizeHasTaxGridSetting(MBTGridSetting* setting);
    void addHasTaxColSetting(MBTGridSetting* setting);
    void moveHasTaxCol(MBTGridSetting* setting);
    void setHasTaxColsVisible(MBTGridSetting* setting);
    void combHasTaxTitleCells(MBTGridSetting* setting);
};

/// Settlement within contract.
class RKACompareQelvarJSHTNProjectProvisionalResFrameExtension final : public RKACompareYSGridFrameExtension
{
public:
    using RKACompareYSGridFrameExtension::RKACompareYSGridFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;

private:
    void customizeHasTaxGridSetting(MBTGridSetting* setting);
    void addHasTaxColSetting(MBTGridSetting* setting);
    void moveHasTaxCol(MBTGridSetting* setting);
    void setHasTaxColsVisible(MBTGridSetting* setting);
    void combHasTaxTitleCells(MBTGridSetting* setting);
    void setHasTaxColsWidth(MBTGridSetting* setting);
};

/// Settlement outside contract.
class RKACompareQelvarJSHTWProjectProvisionalResFrameExtension final : public RKACompareYSGridFrameExtension
{
public:
    using RKACompareYSGridFrameExtension::RKACompareYSGridFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;

private:
    void customizeHasTaxGridSetting(MBTGridSetting* setting);
    void addHasTaxColSetting(MBTGridSetting* setting);
    void moveHasTaxCol(MBTGridSetting* setting);
    void setHasTaxColsVisible(MBTGridSetting* setting);
    void combHasTaxTitleCells(MBTGridSetting* setting);
    void setHasTaxColsWidth(MBTGridSetting* setting);
};
