#pragma once

#include "screens/UIPlugin.h"

// The plug-ins of the compare screens, one for each kind of job.

class RKACompareQelvarYSJobUIPlugin final : public RKAQelvarUIPlugin
{
public:
    using RKAQelvarUIPlugin::RKAQelvarUIPlugin;
    void registerExtensions() override;
};

class RKACompareQelvarJSHTNJobUIPlugin final : public RKAQelvarUIPlugin
{
public:
    using RKAQelvarUIPlugin::RKAQelvarUIPlugin;
    void registerExtensions() override;
};

class RKACompareQelvarJSHTWJobUIPlugin final : public RKAQelvarUIPlugin
{
public:
    using RKAQelvarUIPlugin::RKAQelvarUIPlugin;
    void registerExtensions() override;
};
