/*
 * Chooses the plug-in for a screen in two steps: forScreen goes by the screen's own interface, and
 * the helper it calls then goes mostly by the data service behind the screen. createUIPlugin lets
 * the chosen plug-in register its extensions before it hands it to the host, and a null result
 * means that the region has no plug-in for that screen. The constructor installs three
 * translators, which are members and so last as long as the facade.
 */
#include "entry/UIPluginFacade.h"

#include "entry/TypeTest.h"
#include "screens/budget/UIPlugins.h"
#include "screens/compare/UIPlugins.h"
#include "screens/settlement/UIPlugins.h"

#include <HostServices.h>

#include <QCoreApplication>

namespace {

using UIPluginPtr = std::unique_ptr<RKAQelvarUIPlugin>;

void install(QTranslator& translator, const QString& installPath, const char* file)
{
    // A missing translation is no reason to stop an audit: its keys show as they are.
    translator.load(installPath + QString::fromUtf8(file));
    // Qt keeps only the pointer, so the translator must outlive this call; a local one would leave
    // again at once.
    QCoreApplication::installTranslator(&translator);
}

UIPluginPtr forBidSummary(ITRVUIService* screen)
{
    // Compare screens leave before the data service is looked at. Their data could pass a test
    // below, and they would then get the plug-in of the plain summary.
    if (is<IRKABidSumCompareUIService>(screen) || is<IRKAJSBidSumCompareUIService>(screen))
        return nullptr;

    ITRVService* data = screen->getService();
    if (is<IRKAYSBidService>(data))
        return std::make_unique<RKAQelvarYSBidSumUIPlugin>(screen);
    if (is<IRKAJSBidService>(data))
        return std::make_unique<RKAQelvarJSBidSumUIPlugin>(screen);
    return nullptr;
}

UIPluginPtr forBid(ITRVUIService* screen)
{
    if (is<IRKAYSBidService>(screen->getService()))
        return std::make_unique<RKAQelvarYSBidUIPlugin>(screen);
    return nullptr;
}

UIPluginPtr forBuildingSummary(ITRVUIService* screen)
{
    if (is<IRKAYSBidService>(screen->getService()))
        return std::make_unique<RKAQelvarYSBuildingSumUIPlugin>(screen);
    // The test above reads the data service, these two read the screen itself. A YS bid therefore
    // wins even on a screen that implements one of these interfaces.
    if (is<IVTEHTNBuildingSumUIService>(screen))
        return std::make_unique<RKAQelvarJSHTNBuildingSumUIPlugin>(screen);
    if (is<IVTEHTWBuildingSumUIService>(screen))
        return std::make_unique<RKAQelvarJSHTWBuildingSumUIPlugin>(screen);
    return nullptr;
}

// The arguments are the plug-ins for a YS, an HTN and an HTW job, in that order, so that forJob
// can use one set of tests for its plain and its compare screens. Swapping two of them still
// compiles, but gives a job the wrong plug-in.
template <class Budget, class WithinContract, class OutsideContract>
UIPluginPtr byKindOfJob(ITRVUIService* screen)
{
    ITRVService* data = screen->getService();
    if (is<IRKAYSJobService>(data))
        return std::make_unique<Budget>(screen);
    if (is<IRKAJSHTNJobService>(data))
        return std::make_unique<WithinContract>(screen);
    if (is<IRKAJSHTWJobService>(data))
        return std::make_unique<OutsideContract>(screen);
    return nullptr;
}

UIPluginPtr forJob(ITRVUIService* screen)
{
    if (is<IRKAJobCompareUIService>(screen)) {
        return byKindOfJob<RKACompareQelvarYSJobUIPlugin, RKACompareQelvarJSHTNJobUIPlugin,
                           RKACompareQelvarJSHTWJobUIPlugin>(screen);
    }
    return byKindOfJob<RKAQelvarYSJobUIPlugin, RKAQelvarJSHTNJobUIPlugin, RKAQelvarJSHTWJobUIPlugin>(screen);
}

/// The first kind that the screen is decides, even when that kind has no plug-in for it.
UIPluginPtr forScreen(ITRVUIService* screen)
{
    if (is<IPMXBidSumUIService>(screen))
        return forBidSummary(screen);
    if (is<IPMXBidUIService>(screen))
        return forBid(screen);
    if (is<IPMXBuildingSumUIService>(screen))
        return forBuildingSummary(screen);
    if (is<IPMXJobUIService>(screen))
        return forJob(screen);
    return nullptr;
}

} // namespace

RKAQelvarUIPluginFacade::RKAQelvarUIPluginFacade(const QString& installPath)
{
    // Qt searches the translator installed last first, so a text found in several of these files
    // comes from WQN before KZT, and from KZT before RKA.
    install(m_rkaTranslator, installPath, "Languages/Chinese/RKAlanguage.qm");
    install(m_kztTranslator, installPath, "Languages/Chinese/KZTlanguage.qm");
    install(m_wqnTranslator, installPath, "Languages/Chinese/WQNlanguage.qm");
}

ITRVUIPlugin* RKAQelvarUIPluginFacade::createUIPlugin(ITRVUIService* screen)
{
    UIPluginPtr plugin = forScreen(screen);
    // The smart pointer still owns the plug-in here, so an exception during registration deletes
    // it. Only release passes it on to the caller.
    if (plugin)
        plugin->registerExtensions();
    return plugin.release();
}
