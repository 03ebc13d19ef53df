/*
 * Declares one plug-in for each level of the budget-audit screens. They differ only in the
 * extensions that registerExtensions adds; construction is inherited from the common base class,
 * and none of them holds state of its own.
 */
#pragma once

#include "screens/UIPlugin.h"

// The plug-ins of the budget-audit screens: job, bid summary, bid and building summary.

class RKAQelvarYSJobUIPlugin final : public RKAQelvarUIPlugin
{
public:
    using RKAQelvarUIPlugin::RKAQelvarUIPlugin;
    void registerExtensions() override;
};

class RKAQelvarYSBidSumUIPlugin final : public RKAQelvarUIPlugin
{
public:
    using RKAQelvarUIPlugin::RKAQelvarUIPlugin;
    void registerExtensions() override;
};

class RKAQelvarYSBidUIPlugin final : public RKAQelvarUIPlugin
{
public:
    using RKAQelvarUIPlugin::RKAQelvarUIPlugin;
    void registerExtensions() override;
};

class RKAQelvarYSBuildingSumUIPlugin final : public RKAQelvarUIPlugin
{
public:
    using RKAQelvarUIPlugin::RKAQelvarUIPlugin;
    void registerExtensions() override;
};
