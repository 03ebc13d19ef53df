/*
 * Declares the layout extensions of the summary grid and its detail grid, both reached through the
 * base class hook customizeHasTaxGridSetting. The summary's steps are protected and virtual, so
 * they can be overridden one at a time while the hook keeps their order.
 */
#pragma once

#include "screens/budget/FullCostExtension.h"

// The claims and site instructions (索赔与现场签证) of a budget-audit job, and the detail of the current one.

class RKAQelvarYSVisaAndCompensationSummaryGridFrameExtension : public RKAQelvarYSOtherCompleteRateFrameExtension
{
public:
    using RKAQelvarYSOtherCompleteRateFrameExtension::RKAQelvarYSOtherCompleteRateFrameExtension;

protected:
    void customizeHasTaxGridSetting(MBTGridSetting* setting) override;
    // Must run before the title and width steps, which name the column it creates.
    virtual void addHasTaxColSetting(MBTGridSetting* setting);
    virtual void setHasTaxColsVisible(MBTGridSetting* setting);
    virtual void moveHasTaxCol(MBTGridSetting* setting);
    virtual void combHasTaxTitleCells(MBTGridSetting* setting);
    virtual void setHasTaxColsWidth(MBTGridSetting* setting);
};

class RKAQelvarYSVisaAndCompensationSummaryDetailFrameExtension : public RKAQelvarYSOtherCompleteRateFrameExtension
{
public:
    using RKAQelvarYSOtherCompleteRateFrameExtension::RKAQelvarYSOtherCompleteRateFrameExtension;

protected:
    void customizeHasTaxGridSetting(MBTGridSetting* setting) override;
    // Depends on the summary grid having a master record.
    virtual void addHasTaxColSetting(MBTGridSetting* setting);
};
