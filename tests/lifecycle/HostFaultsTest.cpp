#include "dialogs/LargeEquipmentFeeForm.h"
#include "dialogs/TowerCraneForm.h"
#include "support/Dialogs.h"

#include <QApplication>

namespace {

/// Runs `work` on a fresh sample screen again and again: with the host throwing at its first call, then at its second,
/// and so on until a run has no call left to fail. Leaks and double frees are for the sanitizers to see.
void failEachHostCall(const QString& screenName, const std::function<void(SampleScreen&)>& work)
{
    for (int call = 1;; ++call) {
        SampleScreen sample(screenName);
        const FaultAt fault(call);
        const bool reachedTheHost = !thrownBy<InjectedFault>([&] { work(sample); }).isEmpty();

        QVERIFY2(reachedTheHost == fault.wasReached(), qPrintable(QString("fault %1 was swallowed").arg(call)));
        QCOMPARE(QApplication::allWidgets(), QWidgetList());
        if (!reachedTheHost) {
            QVERIFY(call > 10);
            return;
        }
    }
}

/// The sample's norm item that is already marked, so that marking it again takes the longest way.
template <class Form>
void failEachHostCallOf(const Act& act)
{
    failEachHostCall("ys-job", [&](SampleScreen& sample) {
        const MBTRecord item = sample.project().model.findTable(dbnBusinessDB, ptnCSXMNormItem).firstRecord();
        QCOMPARE(runForm<Form>(&sample.screen(), item, act), "closed");
    });
}

} // namespace

class HostFaultsTest final : public QObject
{
    Q_OBJECT

    const LoadedPlugin m_plugin{useBuildFolder()};

private Q_SLOTS:
    void screen_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : sampleScreenNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void screen()
    {
        QFETCH(QString, name);
        failEachHostCall(name, [&](SampleScreen& sample) {
            sample.open(m_plugin);
            for (Frame& frame : sample.screen().frames()) {
                sample.screen().show(frame.id);
                if (!frame.grid || frame.grid->eventHandler().handlers().empty())
                    continue;
                for (const int col : frame.grid->setting().visibleColumns())
                    frame.grid->cellValue(1, col);
            }
        });
    }

    void aFailedAttachCanBeTriedAgain()
    {
        for (int call = 1; call <= 2; ++call) {
            OpenSample sample(m_plugin, "ys-bid-sum");
            Frame& frame = sample.screen().frame(PMXBidFrameURLUtils::bidCostAnalysisGridFrameURL());
            TRVGridEventHandler& host = frame.grid->eventHandler();
            frame.gridExtension()->detachGridEvent(&host);

            const FaultAt fault(call);
            QVERIFY_EXCEPTION_THROWN(frame.gridExtension()->attachGridEvent(&host), InjectedFault);
            frame.gridExtension()->attachGridEvent(&host);
            QCOMPARE(int(host.handlers().size()), 1);
        }
    }

    // Qt does not carry exceptions through its event loop, so these call accept and reject themselves.

    void marking()
    {
        failEachHostCallOf<PMXQelvarLargeEquipmentFeeMarkedForm>([](TRVDialog& dialog) { dialog.accept(); });
        QCOMPARE(int(journal().messages.size()), 1);
    }

    void unmarking()
    {
        failEachHostCallOf<PMXQelvarLargeEquipmentFeeMarkedForm>([](TRVDialog& dialog) { dialog.reject(); });
        QCOMPARE(journal().events, QStringList("refreshRateDetail"));
    }

    void converting()
    {
        failEachHostCallOf<PMXQelvarTowerCraneFreeConvertForm>([](TRVDialog& dialog) {
            dialog.findChild<QLineEdit*>()->setText("60");
            dialog.accept();
        });
        QCOMPARE(int(journal().conversions.size()), 1);
    }
};

QTEST_MAIN(HostFaultsTest)
#include "HostFaultsTest.moc"
