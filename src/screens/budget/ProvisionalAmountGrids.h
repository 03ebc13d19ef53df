/*
 * Declares the layout extensions of the main grid and its auditing detail grid. The main grid's
 * class is final and keeps its steps private, so its sequence can be changed only here. The detail
 * class leaves most of its steps open to subclasses and, unlike the main one, introduces
 * customizeHasTaxGridSetting itself instead of overriding a base class hook.
 */
#pragma once

#include "screens/budget/FullCostExtension.h"

// The provisional amounts (暂列金额) of a budget-audit job, and the detail of the current one.

class RKAQelvarYSProvisionalAmountGridFrameExtension final : public RKAQelvarYSOtherCompleteRateFrameExtension
{
public:
    using RKAQelvarYSOtherCompleteRateFrameExtension::RKAQelvarYSOtherCompleteRateFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;

protected:
    void customizeHasTaxGridSetting(MBTGridSetting* setting) override;

private:
    void setHasTaxColsVisible(MBTGridSetting* setting);
    void moveHasTaxCol(MBTGridSetting* setting);
    void addHasTaxColSetting(MBTGridSetting* setting);
    void changeHasTaxCaptions(MBTGridSetting* setting);
    void setHasTaxColsWidth(MBTGridSetting* setting);
    void combHasTaxTitleCells(MBTGridSetting* setting);
};

class RKAQelvarYSProvisionalAmountAuditingDetailGridFrameExtension : public PMXGridFrameExtension
{
public:
    using PMXGridFrameExtension::PMXGridFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;

protected:
    // Called from customizeGridSetting for full-cost jobs only.
    virtual void customizeHasTaxGridSetting(MBTGridSetting* setting);
    virtual void addHasTaxColSetting(MBTGridSetting* setting);
    virtual void changeAmountCaption(MBTGridSetting* setting);

private:
    // Not virtual: a subclass changes this width by overriding customizeHasTaxGridSetting.
    void setHasTaxColsWidth(MBTGridSetting* setting);
};
