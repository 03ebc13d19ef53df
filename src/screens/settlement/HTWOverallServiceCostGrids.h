/*
 * Both classes override the base class's customizeHasTaxGridSetting hook and split the work into
 * protected virtual steps, so a subclass can replace one step and keep the order that the hook
 * fixes.
 */
#pragma once

#include "screens/budget/FullCostExtension.h"

// The overall service costs (总承包服务费) of a job settled outside contract, and the detail of the current one.

class RKAQelvarJSHTWOverallServiceCostGridFrameExtension : public RKAQelvarYSOtherCompleteRateFrameExtension
{
public:
    using RKAQelvarYSOtherCompleteRateFrameExtension::RKAQelvarYSOtherCompleteRateFrameExtension;

protected:
    void customizeHasTaxGridSetting(MBTGridSetting* setting) override;
    virtual void moveHasTaxCol(MBTGridSetting* setting);
    virtual void addHasTaxColSetting(MBTGridSetting* setting);
    // Uses the added and the moved column as group ends, so an override of either step must keep
    // those identities in the grid.
    virtual void combHasTaxTitleCells(MBTGridSetting* setting);
};

class RKAQelvarJSHTWOverallServiceCostDetailFrameExtension : public RKAQelvarYSOtherCompleteRateFrameExtension
{
public:
    using RKAQelvarYSOtherCompleteRateFrameExtension::RKAQelvarYSOtherCompleteRateFrameExtension;

protected:
    void customizeHasTaxGridSetting(MBTGridSetting* setting) override;
    virtual void addHasTaxColSetting(MBTGridSetting* setting);
    virtual void setHasTaxColsWidth(MBTGridSetting* setting);
};
