/*
 * Two frame extensions of one base class each override its customizeHasTaxGridSetting hook to
 * reshape a grid's tax-inclusive columns. The master's steps are private in a final class, so no
 * subclass can replace them.
 */
#pragma once

#include "screens/budget/FullCostExtension.h"

// The overall service costs (总承包服务费) of a job settled within contract, and the detail of the current one.

class RKAQelvarJSHTNOverallServiceCostGridFrameExtension final : public RKAQelvarYSOtherCompleteRateFrameExtension
{
public:
    using RKAQelvarYSOtherCompleteRateFrameExtension::RKAQelvarYSOtherCompleteRateFrameExtension;

protected:
    void customizeHasTaxGridSetting(MBTGridSetting* setting) override;

private:
    void addHasTaxColSetting(MBTGridSetting* setting);
    void moveHasTaxCol(MBTGridSetting* setting);
    void changeHasTaxCaptions(MBTGridSetting* setting);
    void combHasTaxTitleCells(MBTGridSetting* setting);
    void setHasTaxColsWidth(MBTGridSetting* setting);
};

class RKAQelvarJSHTNOverallServiceCostAuditingDetailGridFrameExtension
    : public RKAQelvarYSOtherCompleteRateFrameExtension
{
public:
    using RKAQelvarYSOtherCompleteRateFrameExtension::RKAQelvarYSOtherCompleteRateFrameExtension;

protected:
    void customizeHasTaxGridSetting(MBTGridSetting* setting) override;
    // Virtual, unlike the master's steps, so that a subclass can put a different tax-inclusive
    // column in the detail grid.
    virtual void addHasTaxColSetting(MBTGridSetting* setting);
};
