#pragma once

#include <HostFrameExtensions.h>

// The two grids that hold a job's norm items. The outside-contract settlement screen uses them as they are.

/// The sub-item works grid.
class RKAQelvarYSFBFXGridFrameExtension final : public PMXGridFrameExtension
{
    Q_OBJECT

public:
    using PMXGridFrameExtension::PMXGridFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;
    void customizeAction(ITRVActionContainer* actions) override;
    void updateActionState(ITRVActionContainer* actions) override;

private:
    bool isLargeEquipmentFeeRow();
};

/// The measures grid.
class RKAQelvarYSCSXMGridFrameExtension final : public PMXGridFrameExtension
{
    Q_OBJECT

public:
    using PMXGridFrameExtension::PMXGridFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;
    void updateActionState(ITRVActionContainer* actions) override;

private:
    void moveProvisionalCol(MBTGridSetting* setting);
    bool isLargeEquipmentFeeRow();
};
