/*
 * Runs the base loader's start-up and then the mbt one, both with the same installation path.
 */
#include "entry/EngineLoader.h"

void RKAQelvarPluginMBTEngineLoader::initEngine(const QString& installPath)
{
    PMXQelvarPluginMBTEngineLoader::initEngine(installPath);
    mbt::initEngine(installPath);
}
