/*
 * Each class inherits its constructors and overrides registerExtensions alone, so the plug-ins
 * differ only in the frames and extensions they register. Job screens and building summaries have
 * separate classes within and outside contract; the bid summary has a single one.
 */
#pragma once

#include "screens/UIPlugin.h"

// The plug-ins of the settlement screens, within contract (HTN) and outside contract (HTW).

class RKAQelvarJSHTNJobUIPlugin final : public RKAQelvarUIPlugin
{
public:
    using RKAQelvarUIPlugin::RKAQelvarUIPlugin;
    void registerExtensions() override;
};

class RKAQelvarJSHTWJobUIPlugin final : public RKAQelvarUIPlugin
{
public:
    using RKAQelvarUIPlugin::RKAQelvarUIPlugin;
    void registerExtensions() override;
};

class RKAQelvarJSBidSumUIPlugin final : public RKAQelvarUIPlugin
{
public:
    using RKAQelvarUIPlugin::RKAQelvarUIPlugin;
    void registerExtensions() override;
};

class RKAQelvarJSHTNBuildingSumUIPlugin final : public RKAQelvarUIPlugin
{
public:
    using RKAQelvarUIPlugin::RKAQelvarUIPlugin;
    void registerExtensions() override;
};

class RKAQelvarJSHTWBuildingSumUIPlugin final : public RKAQelvarUIPlugin
{
public:
    using RKAQelvarUIPlugin::RKAQelvarUIPlugin;
    void registerExtensions() override;
};
