/*
 * Declares the extension that reorders the provisional material grid according to the job kind.
 */
#pragma once

#include <HostFrameExtensions.h>

class RKAQelvarYSProvisionalMaterialGridFrameExtension final : public PMXGridFrameExtension
{
    Q_OBJECT

public:
    explicit RKAQelvarYSProvisionalMaterialGridFrameExtension(ITRVUIService* screen);

    void customizeGridSetting(MBTGridSetting* setting) override;

private:
    /* Taken from the screen on construction; this class does not delete it. */
    IPMXJobService* m_jobService;
};
