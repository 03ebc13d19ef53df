/*
 * Declares the compare-screen extensions for budget audit and for settlement within and outside
 * contract. All three share a base class and enter through customizeGridSetting, which calls
 * customizeHasTaxGridSetting for full-cost jobs. They do not derive from one another, so a change
 * meant for all of them has to be made three times.
 */
#pragma once

#include <HostFrameExtensions.h>

// The overall service costs (总承包服务费) on the compare screens. For a full-cost job each side's tax-inclusive amount
// takes the place of its amount.

/// Budget audit.
class RKACompareQelvarYSOverallServiceCostGridFrameExtension : public RKACompareYSGridFrameExtension
{
public:
    using RKACompareYSGridFrameExtension::RKACompareYSGridFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;

protected:
    // The steps below are virtual too, so a subclass can replace a single one without restating
    // the order.
    virtual void customizeHasTaxGridSetting(MBTGridSetting* setting);
    virtual void setHasTaxColsVisible(MBTGridSetting* setting);
    virtual void moveHasTaxCol(MBTGridSetting* setting);
    virtual void addHasTaxColSetting(MBTGridSetting* setting);
    virtual void combHasTaxTitleCells(MBTGridSetting* setting);
};

/// Settlement within contract.
class RKACompareQelvarJSHTNOverallServiceCostFrameExtension : public RKACompareYSGridFrameExtension
{
public:
    using RKACompareYSGridFrameExtension::RKACompareYSGridFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;

protected:
    // The only step open to subclasses: the others are private, so an override has to lay out the
    // tax-inclusive columns by itself.
    virtual void customizeHasTaxGridSetting(MBTGridSetting* setting);

private:
    void addHasTaxColSetting(MBTGridSetting* setting);
    void setHasTaxColsVisible(MBTGridSetting* setting);
    void moveHasTaxCol(MBTGridSetting* setting);
    void combHasTaxTitleCells(MBTGridSetting* setting);
};

/// Settlement outside contract.
class RKACompareQelvarJSHTWOverallServiceCostFrameExtension : public RKACompareYSGridFrameExtension
{
public:
    using RKACompareYSGridFrameExtension::RKACompareYSGridFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;

protected:
    // As within contract, an override replaces the whole sequence, because the single steps are
    // private.
    virtual void customizeHasTaxGridSetting(MBTGridSetting* setting);

private:
    void addHasTaxColSetting(MBTGridSetting* setting);
    void setHasTaxColsVisible(MBTGridSetting* setting);
    void moveHasTaxCol(MBTGridSetting* setting);
    void combHasTaxTitleCells(MBTGridSetting* setting);
};
