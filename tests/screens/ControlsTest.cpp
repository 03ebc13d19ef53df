/*
 * Drives sample job and bid screens through the plug-in and checks which tool bar groups and frame
 * actions end up hidden, shown or enabled. Apart from the test that calls the frame extensions
 * directly, the tests activate frames by showing them by URL, then read the state back as text
 * through stateOf(). State builds up within one open sample, so the order of the steps matters,
 * and cases that must not influence each other open a sample of their own.
 */
#include "support/Support.h"

namespace {

// Takes the first line that contains the name and a colon, and returns what follows its first ":
// ", so "NRO_Norm: hidden" gives "hidden". A name that is not listed gives an empty string, which
// matches none of the expected states.
QString stateOf(const QStringList& lines, const QString& name)
{
    return lines.filter(name + ':').value(0).section(": ", 1);
}

} // namespace

class ControlsTest final : public QObject
{
    Q_OBJECT

    const LoadedPlugin m_plugin{useBuildFolder()};

private Q_SLOTS:
    void jobFramesHideTheirGroupAtEveryActivation()
    {
        const std::tuple<QString, QString, QString> cases[] = {
            {PMXJobFrameURLUtils::jobWorkSpaceFrameURL(), "NRO_RegionPlugin", "NRO_Other"},
            {PMXJobFrameURLUtils::summaryGridFrameURL(), "NRO_Other", "NRO_RegionPlugin"},
        };
        for (const auto& [frame, hiddenGroup, otherGroup] : cases) {
            OpenSample sample(m_plugin, "ys-job");
            ToolBar& toolBar = sample.screen().toolBar();
            // The second pass shows that the frame hides its group at each activation and not just
            // at the first. It starts from the group that the end of the first pass made visible
            // again.
            for (int activation = 0; activation < 2; ++activation) {
                QCOMPARE(stateOf(toolBar.describe(), hiddenGroup), "shown");
                sample.screen().show(frame);
                // Leaving the frame must not bring the group back, and it lets the next pass
                // activate the frame anew.
                sample.screen().show(PMXJobFrameURLUtils::bqGridFrameURL());
                QCOMPARE(stateOf(toolBar.describe(), hiddenGroup), "hidden");
                QCOMPARE(stateOf(toolBar.describe(), otherGroup), "shown");
                toolBar.setGroupVisible("NRO_Home", hiddenGroup, true);
            }
        }
    }

    void theNormGroupShowsWhileTheResourceSummaryIsActive()
    {
        OpenSample sample(m_plugin, "ys-bid-sum");
        Screen& screen = sample.screen();
        QCOMPARE(stateOf(screen.toolBar().describe(), "NRO_Norm"), "hidden");
        screen.show(PMXBidFrameURLUtils::bidResSumGridFrameURL());
        QCOMPARE(stateOf(screen.toolBar().describe(), "NRO_Norm"), "shown");
        screen.show(PMXBidFrameURLUtils::bidCostAnalysisGridFrameURL());
        QCOMPARE(stateOf(screen.toolBar().describe(), "NRO_Norm"), "hidden");
    }

    void aMissingToolBarOrActionIsNoError()
    {
        for (const char* name : {"ys-job", "ys-bid", "ys-bid-sum"}) {
            SampleScreen sample(name);
            const QStringList before = sample.screen().toolBar().describe();
            // Declared after the sample, so the plug-in object is destroyed before the screen it
            // was given.
            const std::unique_ptr<ITRVUIPlugin> plugin(m_plugin.screens->createUIPlugin(&sample.screen()));
            Actions none;
            for (const Frame& frame : sample.screen().frames()) {
                ITRVFrameExtension& extension = *plugin->getFrameExtension(frame.id);
                // The hooks run directly and with an empty action list, so an action that the
                // extension looks up is absent.
                extension.activeEvent();
                extension.deactiveEvent();
                extension.customizeAction(&none);
                extension.updateActionState(&none);
            }
            QCOMPARE(sample.screen().toolBar().describe(), before);
        }
    }

    void aBidFromTenderXmlLosesItsTransferAction()
    {
        OpenSample sample(m_plugin, "ys-bid");
        QCOMPARE(stateOf(sample.screen().toolBar().describe(), "NRO_RegionPlugin"), "shown, customized");

        // The action is never shown again.
        for (const auto& [origin, state] :
             {std::pair("", "shown, enabled"), {"TBxml", "hidden, enabled"}, {"", "hidden, enabled"}}) {
            // The three origins share one sample on purpose. With a new sample for each, the last
            // step would expect "shown, enabled" like the first, because both have an empty
            // origin.
            sample.project().setOption("BidOrigin", origin);
            const Frame& frame = sample.screen().show(PMXBidFrameURLUtils::unifiedNavWorkSpaceFrameURL());
            QCOMPARE(stateOf(frame.actions.describe(), "TranSSToPMX"), state);
        }
    }

    void onlyTheSubItemGridHidesLabourReversal()
    {
        OpenSample sample(m_plugin, "ys-job");
        const auto state = [&](const QString& frame) {
            return stateOf(sample.screen().show(frame).actions.describe(), "VeskBQLaborReverse");
        };
        QCOMPARE(state(PMXJobFrameURLUtils::bqGridFrameURL()), "hidden, enabled");
        QCOMPARE(state(PMXJobFrameURLUtils::measureGridFrameURL()), "shown, enabled");
    }

    void theFeeActionFollowsTheCurrentNormItem_data()
    {
        QTest::addColumn<QString>("frameId");
        QTest::addColumn<QString>("ownTable");
        QTest::addColumn<QString>("otherTable");
        // The rows swap the two tables: each frame accepts items from its own table and refuses
        // those of the other frame.
        QTest::newRow("sub-items") << PMXJobFrameURLUtils::bqGridFrameURL() << ptnFBFXNormItem << ptnCSXMNormItem;
        QTest::newRow("measures") << PMXJobFrameURLUtils::measureGridFrameURL() << ptnCSXMNormItem << ptnFBFXNormItem;
    }

    void theFeeActionFollowsTheCurrentNormItem()
    {
        QFETCH(QString, frameId);
        QFETCH(QString, ownTable);
        QFETCH(QString, otherTable);

        OpenSample sample(m_plugin, "ys-job");
        Frame& frame = sample.screen().show(frameId);
        // Makes the record the only one in the grid and then the current one, which has to refresh
        // the action. Any state but "shown, enabled" counts as false, even an action that is not
        // listed.
        const auto enabledFor = [&](const MBTRecord& record) {
            frame.grid->setViews({MBTView({record})});
            sample.screen().setCurrentRow(frame, 0);
            return stateOf(frame.actions.describe(), "LargeEquipmentFee") == "shown, enabled";
        };
        const auto item = [](const QString& table, const QVariantMap& changes) {
            QVariantMap fields = {{pfnCode, "A14-12"}, {pfnNormItemType, 0}, {pfnIsRealDel, false}};
            // A change replaces the default of the same name, so each case below names just what
            // differs from the accepted item.
            fields.insert(changes);
            return makeRecord(table, fields);
        };

        QVERIFY(enabledFor(item(ownTable, {})));
        QVERIFY(!enabledFor({}));
        // Type 2 is accepted like type 0, and the case of the table name does not matter.
        QVERIFY(enabledFor(item(ownTable.toUpper(), {{pfnNormItemType, 2}})));
        QVERIFY(!enabledFor(item(otherTable, {})));
        QVERIFY(!enabledFor(item(ownTable, {{pfnNormItemType, 1}})));
        QVERIFY(!enabledFor(item(ownTable, {{pfnCode, "A4-31"}})));
        QVERIFY(!enabledFor(item(ownTable, {{pfnIsRealDel, true}})));
        // Built without item(), which would supply pfnIsRealDel. A record that lacks this field is
        // refused, although one that holds false is accepted.
        QVERIFY(!enabledFor(makeRecord(ownTable, {{pfnCode, "A14-12"}, {pfnNormItemType, 0}})));
    }
};

QTEST_GUILESS_MAIN(ControlsTest)
#include "ControlsTest.moc"
