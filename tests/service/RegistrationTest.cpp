/*
 * Checks which sub-plug-ins registration adds to the lists of a host or data service, in what
 * order, and what is left once it is undone. Most tests hold a Registration in an inner scope: the
 * lists are filled while it lives and looked at again after the scope ends. Others drive
 * doRegister and unRegister by hand to show what happens when one is repeated, left out or called
 * alone. Entries are mostly compared by class name, and the calls that reach the host's base class
 * are read from the shared journal.
 */
#include "support/Support.h"

namespace {

using PluginPtr = std::unique_ptr<ITRVRegionServicePlugin>;

// The fold over the comma operator runs from left to right, so the names come list by list in
// argument order, and within a list in its own order. The expected lists below depend on that.
template <class... Interfaces>
QStringList classesIn(const PMXExtensionList<Interfaces>&... lists)
{
    QStringList names;
    (std::transform(lists.begin(), lists.end(), std::back_inserter(names), classOf<Interfaces>), ...);
    return names;
}

// An entry that does not come from the region's plug-in, used to show that registration leaves
// such entries in place.
struct ForeignName : IRKACustomNamePlugin
{
    void customizeName(QString, QString&) override {}
};

} // namespace

// That each sub-plug-in is deleted exactly once is for the sanitizers to see.
class RegistrationTest final : public QObject
{
    Q_OBJECT

    const LoadedPlugin m_plugin{useBuildFolder()};

    // The caller owns the result. Used as a temporary, it is deleted at the end of the full
    // statement.
    PluginPtr servicePlugin(ITRVService& service)
    {
        return PluginPtr(m_plugin.services->createServicePlugin(&service, nullptr));
    }

private Q_SLOTS:
    // QtTest runs this before each test. The journal is shared, so events of one test would
    // otherwise show up in the next.
    void init() { journal() = {}; }

    void aBudgetJobRegistersFiveAndLeavesOthersAlone()
    {
        JobService<IRKAYSJobService> job;
        BudgetJobPlugin host;
        // Captures by reference and builds the names anew on each call, so the same lambda serves
        // during and after registration.
        const auto registered = [&] {
            return classesIn(host.matchWindows, host.customNames, host.grossRateTemplates, host.summaryIDs,
                             host.transferChecks);
        };
        ForeignName earlier;
        ForeignName later;
        // One foreign entry is there before registration and another joins during it. The region's
        // entry lands between them, so unregistering has to pick out its own entry and cannot just
        // clear or shorten the list.
        host.customNames = {&earlier};
        {
            const Registration registration(*m_plugin.services, job, &host);
            QCOMPARE(registered(),
                     QStringList({"RKAQelvarMatchSSNXFPlugin", classOf(&earlier), "RKAQelvarCustomNamePlugin",
                                  "RKAQelvarChangeGrossRateTplFileNamePlugin", "RKAQelvarQuerySummaryIDPlugin",
                                  "RKAQelvarJobCanTransferRKAPlugin"}));
            host.customNames.push_back(&later);
        }
        QCOMPARE(registered().size(), 2);
        // Compares the pointers, so the same two objects must remain, in their old order.
        QCOMPARE(host.customNames, (PMXExtensionList<IRKACustomNamePlugin>{&earlier, &later}));

        // From the service plug-in only: a project plug-in does not call its host base.
        QCOMPARE(journal().events,
                 QStringList({"PMXRegionServicePlugin::doRegister", "PMXRegionServicePlugin::unRegister"}));
    }

    void aSettlementJobRegistersFour()
    {
        // Registers on construction and stays registered until the test returns, so the lists can
        // be counted directly.
        const Registered<JobService<IRKAJSHTNJobService>, SettlementJobPlugin> job(m_plugin);
        QCOMPARE(
            classesIn(job.host.matchWindows, job.host.customNames, job.host.summaryIDs, job.host.transferChecks).size(),
            4);
    }

    void aBidRegistersFive()
    {
        BidService<IRKAJSBidService> bid;
        BidPlugin host;
        const auto registered = [&] {
            // The transfer check goes to the data service, the other four to the host, so undoing
            // the registration has to clean up both.
            return classesIn(host.matchWindows, host.customNames, host.previewCells, bid.transferChecks,
                             host.addJobChecks);
        };
        {
            const Registration registration(*m_plugin.services, bid, &host);
            QCOMPARE(registered(),
                     QStringList({"RKAQelvarMatchSSNXFPlugin", "RKAQelvarCustomNamePlugin",
                                  "RKAQelvarYSCustomProjectPreviewCellValuePlugin", "RKAQelvarBidCanTransferRKAPlugin",
                                  "RKAQelvarPMXQueryCanAddJobToBidPluginEx"}));
        }
        QCOMPARE(registered(), QStringList());
    }

    void listsThatTheHostLacksAreSkipped()
    {
        JobService<IRKAYSJobService> job;
        // This host offers just some of the lists, so two of the five sub-plug-ins are registered
        // and the rest are passed over without an error.
        JobLists host;
        {
            const Registration registration(*m_plugin.services, job, &host);
            QCOMPARE(classesIn(host.summaryIDs, host.transferChecks).size(), 2);
        }
        QCOMPARE(classesIn(host.summaryIDs, host.transferChecks), QStringList());
    }

    void aBusinessFacadeIsKeptAndServesItsOwnKindOnly()
    {
        JobService<IRKAYSJobService> job;
        BidService<IRKAYSBidService> bid;
        BudgetJobPlugin jobHost;
        BidPlugin bidHost;

        // Pairs a job service with a bid host and the reverse. The facade has to refuse both with
        // null, as it does for a null host.
        const std::pair<ITRVService*, ITRVServicePlugin*> mismatches[] = {{&job, &bidHost}, {&bid, &jobHost}};
        for (const auto& [service, host] : mismatches) {
            const PluginPtr plugin = servicePlugin(*service);
            ITRVBizServicePluginFacade* facade = plugin->getBizServicePluginFacade();
            // A second request must return the same object, not a new facade.
            QCOMPARE(plugin->getBizServicePluginFacade(), facade);
            QVERIFY(!facade->createBizServicePlugin(host));
            QVERIFY(!facade->createBizServicePlugin(nullptr));
        }
    }

    // The business plug-in is destroyed without unRegister, so its five sub-plug-ins stay in the
    // host's lists and the test has to delete them itself.
    void withoutUnRegisterTheSubPluginsStayAlive()
    {
        JobService<IRKAYSJobService> job;
        BudgetJobPlugin host;
        // The temporaries live until the semicolon: the business plug-in registers, then is
        // deleted, and the service plug-in that made it goes last.
        PluginPtr(servicePlugin(job)->getBizServicePluginFacade()->createBizServicePlugin(&host))->doRegister();

        // Had the plug-in deleted them, these would be second deletes.
        delete host.matchWindows.at(0);
        delete host.customNames.at(0);
        delete host.grossRateTemplates.at(0);
        delete host.summaryIDs.at(0);
        delete host.transferChecks.at(0);
    }

    void theComparisonCheckOutlivesUnRegister()
    {
        NewJobService service;
        const PluginPtr plugin = servicePlugin(service);
        // A service for new jobs has no business facade; its check is registered by the service
        // plug-in itself.
        QVERIFY(!plugin->getBizServicePluginFacade());

        plugin->doRegister();
        // Registering twice must still leave one entry.
        plugin->doRegister();
        QCOMPARE(int(service.compareChecks.size()), 1);
        const IRKABuildNewCompareRKAPlugin* check = service.compareChecks.front();

        plugin->unRegister();
        QVERIFY(service.compareChecks.empty());
        // The pointer was taken before unRegister and is used after it, so unRegister may take the
        // check off the list but not delete it. The service plug-in is still alive here.
        QCOMPARE(classOf(check), "RKAQelvarBuildNewCompareRKAPlugin");
    }

    void theUpdateLosesItsReplacedStepsForGood()
    {
        // A derived type, to show that steps are picked by what they can be cast to and not by
        // their exact class.
        struct : PMXAfterJobUpdateOnNonActualEstiPlugin
        {
        } derivedEstimate;
        PMXAfterJobUpdateOnNonActualEstiPlugin estimate;
        IPMXAfterJobUpdatePlugin steps[2];
        IRKAAuditUpdatePlugin auditUpdates[2];
        const PMXExtensionList<IPMXAfterJobUpdatePlugin> kept = {&steps[0], &steps[1]};

        UpdateService plain;
        AuditUpdateService audit;
        // Five steps go in, among them the same estimate twice. Both of its entries and the
        // derived one must go, leaving steps 0 and 1 in order.
        plain.afterUpdateSteps =
            audit.afterUpdateSteps = {&steps[0], &estimate, &derivedEstimate, &steps[1], &estimate};
        audit.auditUpdates = {&auditUpdates[0], &auditUpdates[1]};

        // unRegister without an earlier doRegister must not remove anything.
        servicePlugin(audit)->unRegister();
        QCOMPARE(int(audit.afterUpdateSteps.size()), 5);
        {
            const Registration first(*m_plugin.services, plain);
            const Registration second(*m_plugin.services, audit);
            QCOMPARE(classesIn(audit.buildChecks), QStringList("RKAQelvarCustomJobModelBuildPlugin"));
        }
        // Checked after both registrations have ended: the removed steps and audit updates do not
        // come back, while the build check added meanwhile is gone.
        QCOMPARE(plain.afterUpdateSteps, kept);
        QCOMPARE(audit.afterUpdateSteps, kept);
        QVERIFY(audit.auditUpdates.empty());
        QVERIFY(audit.buildChecks.empty());
        // Unlike the budget job above, these services cause no call to the host's base class.
        QVERIFY(journal().events.isEmpty());
    }
};

QTEST_GUILESS_MAIN(RegistrationTest)
#include "RegistrationTest.moc"
