#include "PMXQelvarPluginMBTEngineLoader.h"

void PMXQelvarPluginMBTEngineLoader::initEngine(const QString& installPath)
{
    // The region has no table types of its own, so the host's loader does all that is needed.
    PMXServiceMBTEngineLoader::initEngine(installPath);
}
