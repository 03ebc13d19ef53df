/*
 * Checks what the plug-in library hands out once it is loaded: the engine start-up, the
 * translations, and the plug-in class chosen for a service or a screen. Most tests load the
 * library themselves, ask one of its facades for a plug-in and compare the class name, where an
 * empty name means that none was made. The services are members of the test class, so they outlive
 * the libraries loaded inside the tests.
 */
#include "support/Support.h"

namespace {

// A single object that is several kinds of service at once, used to see which kind wins.
template <class... Kinds>
struct ServiceOf : Kinds...
{
};

/// One text from each of the three translation files.
QStringList translations()
{
    // translate returns the key itself when no installed translator knows it, so the keys double
    // as the untranslated result.
    const char* fee = "PMXQelvarLargeEquipmentFeeMarkedForm";
    return {QCoreApplication::translate(fee, "MBT_doExecute"),
            QCoreApplication::translate(fee, "Qelvar_LargeEquipmentFeeCheck"),
            QCoreApplication::translate("PMXQelvarTowerCraneFreeConvertForm", "Qelvar_TowerHigh")};
}

const QStringList untranslated = {"MBT_doExecute", "Qelvar_LargeEquipmentFeeCheck", "Qelvar_TowerHigh"};
const QStringList translated = {"标记", "检测机械类型：", "实际塔高(m)："};

// The order of Kinds is the order of the screen's base classes. The tests vary it to show that it
// does not affect the choice.
template <class... Kinds>
QString pluginFor(IRKAUIPluginFacade& facade, ITRVService* service)
{
    ScreenOf<Kinds...> screen(service);
    screen.open(facade);
    return classOf(screen.plugin());
}

} // namespace

class EntryTest final : public QObject
{
    Q_OBJECT

    const QString m_libraryPath = useBuildFolder();

    JobService<IRKAYSJobService> m_budgetJob;
    JobService<IRKAJSHTNJobService> m_withinContract;
    JobService<IRKAJSHTWJobService> m_outsideContract;
    JobService<IPMXJobService> m_otherJob;
    BidService<IRKAYSBidService> m_budgetBid;
    BidService<IRKAJSBidService> m_settlementBid;

private Q_SLOTS:
    void loadingCallsNothingOfTheHost()
    {
        // The fault is armed before the library loads, so a host call made by a static initializer
        // would count as well.
        const FaultAt firstCall(1);
        const PluginLibrary library(m_libraryPath);
        QVERIFY(!firstCall.wasReached());
    }

    void initEngineRunsTheLoaderAndThenTheEngine()
    {
        journal() = {};
        PluginLibrary(m_libraryPath).initEngine("/host/");
        QCOMPARE(journal().events,
                 QStringList({"PMXServiceMBTEngineLoader::initEngine /host/", "mbt::initEngine /host/"}));
    }

    void translationsLastAsLongAsAnyFacade()
    {
        const PluginLibrary library(m_libraryPath);
        auto first = library.uiFacade(installPath());
        auto second = library.uiFacade(installPath());
        QCOMPARE(translations(), translated);
        // The texts must survive the release of the first facade, because the second one still
        // needs them.
        first.reset();
        QCOMPARE(translations(), translated);
        second.reset();
        QCOMPARE(translations(), untranslated);
    }

    void missingTranslationsAreSilent()
    {
        journal() = {};
        const PluginLibrary library(m_libraryPath);
        const auto facade = library.uiFacade("/no/such/folder/");
        QCOMPARE(translations(), untranslated);
        QVERIFY(journal().messages.empty());
        // Without its translation files the facade still makes plug-ins.
        QCOMPARE(pluginFor<IPMXJobUIService>(*facade, &m_budgetJob), "RKAQelvarYSJobUIPlugin");
    }

    void eachServiceGetsItsFirstMatch()
    {
        const LoadedPlugin plugin(m_libraryPath);
        UpdateService update;
        NewJobService newJob;
        // Both combined services name the losing kind first: a job wins over an update and an
        // update over a new job, whatever the order of the bases.
        ServiceOf<UpdateService, JobService<IRKAYSJobService>> jobAndUpdate;
        ServiceOf<NewJobService, UpdateService> updateAndNewJob;

        const std::pair<ITRVService*, QString> cases[] = {
            {&m_budgetJob, "RKAQelvarJobServicePlugin"},
            {&m_withinContract, "RKAQelvarJobServicePlugin"},
            {&m_outsideContract, "RKAQelvarJobServicePlugin"},
            {&m_budgetBid, "RKAQelvarBidServicePlugin"},
            {&m_settlementBid, "RKAQelvarBidServicePlugin"},
            {&update, "RKAQelvarUpdatePlugin"},
            {&newJob, "RKAQelvarNewJobServicePlugin"},
            {&jobAndUpdate, "RKAQelvarJobServicePlugin"},
            {&updateAndNewJob, "RKAQelvarUpdatePlugin"},
            {&m_otherJob, ""},
            {nullptr, ""},
        };
        // Cleared after loading, so that just the events of creating plug-ins are left.
        journal() = {};
        for (const auto& [service, expected] : cases) {
            // The plug-in is deleted at the end of each pass, while the library that holds its
            // code is still loaded.
            const std::unique_ptr<ITRVRegionServicePlugin> made(plugin.services->createServicePlugin(service, nullptr));
            QCOMPARE(classOf(made.get()), expected);
        }
        QVERIFY2(journal().events.isEmpty(), "registering is left to the host");
    }

    // The plain matches are those of the sample's twelve screens.
    void theFirstKindOfScreenDecides()
    {
        const LoadedPlugin plugin(m_libraryPath);
        IRKAUIPluginFacade& facade = *plugin.screens;

        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's arguments. With a budget bid, a bid sum wins over a bid, and a bid over a
        // building sum.
        QCOMPARE((pluginFor<IPMXBidUIService, IPMXBidSumUIService>(facade, &m_budgetBid)), "RKAQelvarYSBidSumUIPlugin");
        QCOMPARE((pluginFor<IPMXBuildingSumUIService, IPMXBidUIService>(facade, &m_budgetBid)),
                 "RKAQelvarYSBidUIPlugin");
        // With a budget bid even this contract screen gets the budget plug-in. The contract
        // plug-ins below are chosen without a service.
        QCOMPARE(pluginFor<IVTEHTNBuildingSumUIService>(facade, &m_budgetBid), "RKAQelvarYSBuildingSumUIPlugin");
        QCOMPARE(pluginFor<IVTEHTWBuildingSumUIService>(facade, nullptr), "RKAQelvarJSHTWBuildingSumUIPlugin");
        // The screen kind named second wins here, so the order of the bases does not decide.
        QCOMPARE((pluginFor<IVTEHTWBuildingSumUIService, IVTEHTNBuildingSumUIService>(facade, nullptr)),
                 "RKAQelvarJSHTNBuildingSumUIPlugin");
    }

    void otherScreensGetNoPlugin()
    {
        const LoadedPlugin plugin(m_libraryPath);
        IRKAUIPluginFacade& facade = *plugin.screens;

        QVERIFY(!facade.createUIPlugin(nullptr));
        QCOMPARE(pluginFor<>(facade, &m_budgetJob), "");
        QCOMPARE(pluginFor<IRKABidSumCompareUIService>(facade, &m_budgetBid), "");
        QCOMPARE(pluginFor<IRKAJSBidSumCompareUIService>(facade, &m_settlementBid), "");
        // A job screen that is also a bid sum or a building sum gets nothing, although a plain job
        // screen with this service would get a plug-in.
        QCOMPARE((pluginFor<IPMXJobUIService, IPMXBidSumUIService>(facade, &m_budgetJob)), "");
        QCOMPARE((pluginFor<IPMXJobUIService, IPMXBuildingSumUIService>(facade, &m_budgetJob)), "");
        QCOMPARE(pluginFor<IPMXBidUIService>(facade, &m_settlementBid), "");
        QCOMPARE(pluginFor<IPMXBuildingSumUIService>(facade, &m_settlementBid), "");
        QCOMPARE(pluginFor<IPMXJobUIService>(facade, &m_budgetBid), "");
        // Unlike the contract building sums, a job screen needs its service to be matched.
        QCOMPARE(pluginFor<IPMXJobUIService>(facade, nullptr), "");
        QCOMPARE(pluginFor<IRKAJobCompareUIService>(facade, &m_otherJob), "");
    }
};

QTEST_GUILESS_MAIN(EntryTest)
#include "EntryTest.moc"
