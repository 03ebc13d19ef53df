/*
 * Builds the project plug-ins directly on data services that lack an interface or are null, and
 * checks that they skip a registration or give no answer instead of failing.
 */
#include "service/ProjectServicePlugins.h"
#include "support/Support.h"

/// No facade passes such a data service on today, so these tests build the project plug-ins themselves.
class UnfitServiceTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aBidThatIsNoAuditBidGetsNoTransferCheck()
    {
        // Is a project service and a bid, but has no audit bid interface. The transfer check is
        // left out, while the add-job check is still registered and removed.
        struct : ProjectService, IPMXBidService
        {
        } bid;
        BidPlugin host;
        RKAQelvarBidProjectServicePlugin plugin(&host, &bid);

        plugin.doRegister();
        QCOMPARE(int(host.addJobChecks.size()), 1);
        plugin.unRegister();
        QVERIFY(host.addJobChecks.empty());
    }

    void withoutAJobOrBidThereIsNoAnswer()
    {
        ProjectService neitherJobNorBid;
        // Kind 2 with "预算书" is what a job or bid would get renamed, so the missing interface alone
        // explains the untouched name.
        neitherJobNorBid.project.projectKind = 2;
        QString name = "untouched";
        RKAQelvarCustomNamePlugin(&neitherJobNorBid).customizeName("预算书", name);
        RKAQelvarCustomNamePlugin(nullptr).customizeName("预算书", name);
        QCOMPARE(name, "untouched");

        QCOMPARE(RKAQelvarMatchSSNXFPlugin(nullptr).getMatchFileName(9), "");
    }
};

QTEST_GUILESS_MAIN(UnfitServiceTest)
#include "UnfitServiceTest.moc"
