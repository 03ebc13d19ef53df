#pragma once

#include <HostFrameExtensions.h>

/// The adjustment of provisionally estimated materials, within contract.
class RKAQelvarJSHTNAdjustZGGridFrameExtension final : public PMXGridFrameExtension
{
public:
    using PMXGridFrameExtension::PMXGridFrameExtension;

    void customizeGridSetting(MBTGridSetting* setting) override;
};
