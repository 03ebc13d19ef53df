#pragma once

#include <HostFrameExtensions.h>

// The provisional amounts (暂列金额) on the compare screens. For a full-cost job each side's tax-inclusive amount takes
// the place of its amount. Alone among the compare grids, they have a layout for the other rate methods too.

/// Budget audit.
class RKACompareQelvarYSProvisionalAmountFrameExtension final : public RKACompareYSGridFrameExtension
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
    void customizeDefaultGridSetting(MBTGridSetting* setting);
};

/// Settlement within contract.
class RKACompareQelvarJSHTNProvisionalAmountFrameExtension final : public RKACompareYSGridFrameExtension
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
    void customizeDefaultGridSetting(MBTGridSetting* setting);
};

/// Settlement outside contract.
class RKACompareQelvarJSHTWProvisionalAmountFrameExtension final : public RKACompareYSGridFrameExtension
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
    void customizeDefaultGridSetting(MBTGridSetting* setting);
};
