#include "entry/EngineLoader.h"
#include "entry/ServicePluginFacade.h"
#include "entry/UIPluginFacade.h"

// The host may call these in any order and any number of times. It owns the facades, and deletes them before it
// unloads the library. The installation path ends with a separator.

extern "C" Q_DECL_EXPORT void initEngine(const QString& installPath)
{
    RKAQelvarPluginMBTEngineLoader loader;
    loader.initEngine(installPath);
}

extern "C" Q_DECL_EXPORT IRKAServicePluginFacade* getRKAServicePluginFacade(const QString& /*installPath*/)
{
    return new RKAQelvarServicePluginFacade;
}

extern "C" Q_DECL_EXPORT IRKAUIPluginFacade* getRKAUIPluginFacade(const QString& installPath)
{
    return new RKAQelvarUIPluginFacade(installPath);
}
