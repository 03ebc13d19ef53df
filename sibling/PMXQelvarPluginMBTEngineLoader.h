/*
 * Declares the exported loader, which overrides just initEngine of the host's loader.
 */
#pragma once

#include "SiblingExport.h"

#include <HostTables.h>

class SIBLING_API PMXQelvarPluginMBTEngineLoader : public PMXServiceMBTEngineLoader
{
public:
    void initEngine(const QString& installPath) override;
};
