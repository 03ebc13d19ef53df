#pragma once

#include <HostFrameExtensions.h>

// Two frames of the job screen that each hide a tool-bar group whenever they are activated. Neither shows it again.

class RKAQelvarYSJobWorkSpaceFrameExtension final : public PMXGridFrameExtension
{
public:
    using PMXGridFrameExtension::PMXGridFrameExtension;

    void customizeToolBar(ITRVToolBar* toolBar) override { m_toolBar = toolBar; }
    void activeEvent() override;

private:
    ITRVToolBar* m_toolBar = nullptr;
};

class RKAQelvarYSSummaryGridFrameExtension final : public PMXGridFrameExtension
{
public:
    using PMXGridFrameExtension::PMXGridFrameExtension;

    void customizeToolBar(ITRVToolBar* toolBar) override { m_toolBar = toolBar; }
    void activeEvent() override;

private:
    ITRVToolBar* m_toolBar = nullptr;
};
