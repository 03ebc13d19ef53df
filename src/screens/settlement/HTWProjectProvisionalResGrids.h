/*
 * The master extension hooks into the full-cost base class through customizeHasTaxGridSetting,
 * while the detail extension starts from the plain grid extension and makes the full-cost decision
 * in its own customizeGridSetting.
 */
#pragma once

#include "screens/budget/FullCostExtension.h"

// The estimates for specialist works (专业工程暂估价) of a job settled outside contract, and the detail of the current
// one.

class RKAQelvarJSHTWProjectProvisionalResGridFrameExtension : public RKAQelvarYSOtherCompleteRateFrameExtension
{
public:
    using RKAQelvarYSOtherCompleteRateFrameExtension::RKAQelvarYSOtherCompleteRateFrameExtension;

protected:
    void customizeHasTaxGridSetting(MBTGridSetting* setting) override;
    virtual void moveHasTaxCol(MBTGridSetting* setting);
    virtual void addHasTaxColSetting(MBTGridSetting* setting);
    virtual void combHasTaxTitleCells(MBTGridSetting* setting);
    virtual void setHasTaxColsWidth(MBTGridSetting* setting);
    virtual void changeHasTaxCaptions(MBTGridSetting* setting);
};

class RKAQelvarJSHTWProjectProvisionalResAuditingDetailGridFrameExtension : public PMXGridFrameExtension
{
public:
    using PMXGridFrameExtension::PMXGridFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;

protected:
    // Introduced here rather than overridden. customizeGridSetting calls it only for full-cost
    // jobs, so an override need not test that again.
    virtual void customizeHasTaxGridSetting(MBTGridSetting* setting);

private:
    void addHasTaxColSetting(MBTGridSetting* setting);
    void setHasTaxColsWidth(MBTGridSetting* setting);
    void setHasTaxColsVisible(MBTGridSetting* setting);
};
