#pragma once

#include <HostFrameExtensions.h>

/// The base of the budget-audit and settlement extensions that lay their grid out anew for a full-cost job.
class RKAQelvarYSOtherCompleteRateFrameExtension : public PMXGridFrameExtension
{
public:
    using PMXGridFrameExtension::PMXGridFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;

protected:
    /// The tax-inclusive layout. Called for a full-cost job only.
    virtual void customizeHasTaxGridSetting(MBTGridSetting* setting);

    bool isRateMethodTwo() const;
};
