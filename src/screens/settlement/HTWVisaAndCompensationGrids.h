/*
 * The summary class is final and runs four private steps from its hook, while the detail class
 * leaves its two steps virtual for subclasses. Both override the hook of the same base class.
 */
#pragma once

#include "screens/budget/FullCostExtension.h"

// The claims and site instructions (索赔与现场签证) of a job settled outside contract, and the detail of the current
// one.

class RKAQelvarJSHTWVisaAndComSumFrameExtension final : public RKAQelvarYSOtherCompleteRateFrameExtension
{
public:
    using RKAQelvarYSOtherCompleteRateFrameExtension::RKAQelvarYSOtherCompleteRateFrameExtension;

protected:
    void customizeHasTaxGridSetting(MBTGridSetting* setting) override;

private:
    void addHasTaxColSetting(MBTGridSetting* setting);
    void setHasTaxColsVisible(MBTGridSetting* setting);
    void moveHasTaxCol(MBTGridSetting* setting);
    void combHasTaxTitleCells(MBTGridSetting* setting);
};

class RKAQelvarJSHTWVisaAndComSumDetailFrameExtension : public RKAQelvarYSOtherCompleteRateFrameExtension
{
public:
    using RKAQelvarYSOtherCompleteRateFrameExtension::RKAQelvarYSOtherCompleteRateFrameExtension;

protected:
    void customizeHasTaxGridSetting(MBTGridSetting* setting) override;
    virtual void addHasTaxColSetting(MBTGridSetting* setting);
    // Sizes the column that addHasTaxColSetting adds, so an override of one must agree with the
    // other on the identity.
    virtual void setHasTaxColsWidth(MBTGridSetting* setting);
};
