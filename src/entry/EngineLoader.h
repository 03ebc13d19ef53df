/*
 * Overrides the base engine loader's start-up, so that a call through the base type also runs the
 * region's step.
 */
#pragma once

#include <PMXQelvarPluginMBTEngineLoader.h>

class RKAQelvarPluginMBTEngineLoader final : public PMXQelvarPluginMBTEngineLoader
{
public:
    void initEngine(const QString& installPath) override;
};
