/*
 * Declares the layout extensions of the main grid and its detail grid, which both plug into their
 * base class by overriding customizeHasTaxGridSetting. The main grid's override runs the other
 * protected methods in a fixed order, and a subclass may replace any of them singly.
 */
#pragma once

#include "screens/budget/FullCostExtension.h"

// The estimates for specialist works (专业工程暂估价) of a budget-audit job, and the detail of the current one.

class RKAQelvarYSProjectProvisionalResFrameExtension : public RKAQelvarYSOtherCompleteRateFrameExtension
{
public:
    using RKAQelvarYSOtherCompleteRateFrameExtension::RKAQelvarYSOtherCompleteRateFrameExtension;

protected:
    void customizeHasTaxGridSetting(MBTGridSetting* setting) override;
    virtual void setHasTaxColsVisible(MBTGridSetting* setting);
    virtual void moveHasTaxCol(MBTGridSetting* setting);
    // An override must still create the submitted column, because moving and titling name it
    // afterwards.
    virtual void addHasTaxColSetting(MBTGridSetting* setting);
    virtual void combHasTaxTitleCells(MBTGridSetting* setting);
    virtual void setHasTaxColsWidth(MBTGridSetting* setting);
    virtual void changeHasTaxCaptions(MBTGridSetting* setting);
};

class RKAQelvarYSProjectProvisionalResDetailFrameExtension : public RKAQelvarYSOtherCompleteRateFrameExtension
{
public:
    using RKAQelvarYSOtherCompleteRateFrameExtension::RKAQelvarYSOtherCompleteRateFrameExtension;

protected:
    void customizeHasTaxGridSetting(MBTGridSetting* setting) override;
    virtual void addHasTaxColSetting(MBTGridSetting* setting);
};
