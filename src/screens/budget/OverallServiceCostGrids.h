/*
 * Declares the layout extensions of the main grid and its detail grid, both hooked in through
 * customizeHasTaxGridSetting of their shared base class. In the main grid that method fixes the
 * order of the steps, and each step is a protected virtual method, so a subclass can replace one
 * step and keep the sequence.
 */
#pragma once

#include "screens/budget/FullCostExtension.h"

// The overall service costs (总承包服务费) of a budget-audit job, and the detail of the current one.

class RKAQelvarYSOverallServiceCostFrameExtension : public RKAQelvarYSOtherCompleteRateFrameExtension
{
public:
    using RKAQelvarYSOtherCompleteRateFrameExtension::RKAQelvarYSOtherCompleteRateFrameExtension;

protected:
    void customizeHasTaxGridSetting(MBTGridSetting* setting) override;
    virtual void setHasTaxColsVisible(MBTGridSetting* setting);
    virtual void moveHasTaxCol(MBTGridSetting* setting);
    virtual void addHasTaxColSetting(MBTGridSetting* setting);
    virtual void combHasTaxTitleCells(MBTGridSetting* setting);
    virtual void setHasTaxColsWidth(MBTGridSetting* setting);
    virtual void changeHasTaxCaptions(MBTGridSetting* setting);
};

class RKAQelvarYSOverallServiceCostDetailFrameExtension : public RKAQelvarYSOtherCompleteRateFrameExtension
{
public:
    using RKAQelvarYSOtherCompleteRateFrameExtension::RKAQelvarYSOtherCompleteRateFrameExtension;

protected:
    void customizeHasTaxGridSetting(MBTGridSetting* setting) override;
    // Adds nothing when the main grid has no master record.
    virtual void addHasTaxColSetting(MBTGridSetting* setting);
};
