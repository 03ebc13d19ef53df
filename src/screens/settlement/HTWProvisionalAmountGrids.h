/*
 * The master class is final with private steps, so no subclass can vary its layout. The detail
 * class is open: it makes the full-cost decision in customizeGridSetting, and a subclass may
 * replace the whole tax-inclusive layout or just the added column.
 */
#pragma once

#include "screens/budget/FullCostExtension.h"

// The provisional amounts (暂列金额) of a job settled outside contract, and the detail of the current one.

class RKAQelvarJSHTWProvisionalAmountGridFrameExtension final : public RKAQelvarYSOtherCompleteRateFrameExtension
{
public:
    using RKAQelvarYSOtherCompleteRateFrameExtension::RKAQelvarYSOtherCompleteRateFrameExtension;

protected:
    void customizeHasTaxGridSetting(MBTGridSetting* setting) override;

private:
    void addHasTaxColSetting(MBTGridSetting* setting);
    void changeHasTaxCaptions(MBTGridSetting* setting);
    void setHasTaxColsWidth(MBTGridSetting* setting);
    void combHasTaxTitleCells(MBTGridSetting* setting);
};

class RKAQelvarJSHTWProvisionalAmountAuditingDetailGridFrameExtension : public PMXGridFrameExtension
{
public:
    using PMXGridFrameExtension::PMXGridFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;

protected:
    virtual void customizeHasTaxGridSetting(MBTGridSetting* setting);
    virtual void addHasTaxColSetting(MBTGridSetting* setting);

private:
    // Not virtual, so an override of addHasTaxColSetting should keep the column identity that is
    // sized here.
    void setHasTaxColsWidth(MBTGridSetting* setting);
};
