/*
 * Checks the cell values that the plug-in's grid handlers supply for cost analysis, bid resources
 * and the budget tax rate, and how long those handlers live. Tests either show a sample frame and
 * read a whole column, or put one made-up row to the handler with ask, which reaches cases that
 * the sample lacks. Several tests change the project between two questions, because the handlers
 * must answer from its current data. Leaving a value alone and supplying an empty one are
 * different results throughout.
 */
#include "support/Support.h"

#include <QPointer>

namespace {

// The marker that ask puts into the cell before calling the handler. Getting it back unchanged
// means that the handler gave no answer.
const QString untouched = typed("untouched");

// Finds the column by its identity, so the tests do not depend on column positions.
QStringList column(const Grid& grid, const QString& identity)
{
    QStringList cells;
    for (int row = 0; row < grid.rowCount(); ++row)
        cells << grid.cellText(row, grid.setting().indexOf(identity));
    return cells;
}

/// What the grid's one handler makes of a cell. An identity that the grid lacks is column -1.
QString ask(Grid& grid, const QString& identity, const MBTRecord& row, const MBTField& field = {})
{
    // The result carries the value's type as well as its text, and ends in " handled" if the
    // handler claimed the cell.
    QVariant value = "untouched";
    bool handled = false;
    grid.eventHandler().handlers().at(0)->onQueryCellValue(nullptr, grid.setting().indexOf(identity), field, row, value,
                                                           handled);
    return typed(value) + (handled ? " handled" : "");
}

// The row kind decides where the values come from, and the ID names the node to look up.
MBTRecord costRow(int kind, int nodeID)
{
    return makeRecord(ptnBidCost, {{pfnRowKind, kind}, {pfnBidCostID, nodeID}});
}

} // namespace

class CellsTest final : public QObject
{
    Q_OBJECT

    const LoadedPlugin m_plugin{useBuildFolder()};

private Q_SLOTS:
    void budgetCostAnalysisShowsAreasAndCosts()
    {
        OpenSample bid(m_plugin, "ys-bid-sum");
        const Grid& grid = *bid.screen().show(PMXBidFrameURLUtils::bidCostAnalysisGridFrameURL()).grid;
        QCOMPARE(column(grid, c_sIdentity_JS_BidZJFX_SD_FloorArea),
                 QStringList({"2380.00", "2380.00", "2380.00", "2380.00", "", "", ""}));
        // The third and fourth rows are the parts of the second: 1800 + 450 = 2250. The last three
        // rows have no value and stay blank.
        QCOMPARE(column(grid, c_sIdentity_SS_CostPerSquareMetre),
                 QStringList({"2400.00", "2250.00", "1800.00", "450.00", "", "", ""}));

        OpenSample building(m_plugin, "ys-building-sum");
        // Here too the parts add up to the first row: 1750 + 425 = 2175.
        QCOMPARE(column(*building.screen().show(PMXBidFrameURLUtils::buildingCostAnalysisGridFrameURL()).grid,
                        c_sIdentity_SD_CostPerSquareMetre),
                 QStringList({"2175.00", "1750.00", "425.00"}));
    }

    void budgetCostAnalysisFindsEachRowsNode()
    {
        OpenSample bid(m_plugin, "ys-bid-sum");
        Grid& grid = *bid.screen().show(PMXBidFrameURLUtils::bidCostAnalysisGridFrameURL()).grid;
        const QString cost = c_sIdentity_SS_CostPerSquareMetre;

        // Kind 0 is looked up by the row's ID.
        QCOMPARE(ask(grid, cost, costRow(0, 4)), typed("450.00"));
        // Kind 2 takes the bid's own record and ignores the ID: with the same 4 as above it gives
        // 2400.00 instead of 450.00.
        QCOMPARE(ask(grid, cost, costRow(2, 4)), typed("2400.00"));
        // An area is supplied as a number, whereas a cost per square metre comes as finished text.
        QCOMPARE(ask(grid, c_sIdentity_JS_BidZJFX_SS_FloorArea, costRow(1, 2)), typed(2400.0));
        // The node exists but has no cost to show, so the cell is actively emptied. That is not
        // the same as leaving it alone.
        QCOMPARE(ask(grid, cost, costRow(1, 5)), typed({}));
        // An unknown row kind, an unknown ID and an empty row record all give no answer.
        QCOMPARE(ask(grid, cost, costRow(3, 4)), untouched);
        QCOMPARE(ask(grid, cost, costRow(0, 99)), untouched);
        QCOMPARE(ask(grid, cost, {}), untouched);
        // An identity that the grid lacks gives column -1, which the handler must tolerate.
        QCOMPARE(ask(grid, "negative column", costRow(0, 4)), untouched);
        // A column that exists but is none of the handler's business keeps its value.
        QCOMPARE(ask(grid, c_sIdentity_SS_Amount, costRow(0, 4)), untouched);

        bid.project().bidRecord = {};
        // Without a bid record, kind 2 falls back on the row's ID and finds node 4, hence 450.00.
        QCOMPARE(ask(grid, cost, costRow(2, 4)), typed("450.00"));
        bid.project().model = makeModel();
        // With no tables in the model there is no node to find.
        QCOMPARE(ask(grid, cost, costRow(0, 4)), untouched);
    }

    void settlementCostAnalysisShowsAdjustments()
    {
        // The bid's figures are the sums of its two contracts: 16000.5 + 1600 = 17600.5 for the
        // adjustments and 14950 + 1490 = 16440 for the totals. The two building screens show one
        // contract each, with the same values as the matching rows of the bid.
        const std::tuple<QString, QString, QStringList, QStringList> cases[] = {
            {"js-bid-sum",
             VTEBidFrameURLUtils::bidCostAnalysisGridFrameURL(),
             {"17600.5", "16000.5", "12800.5", "3200", "1600", "1600", ""},
             {"16440", "14950", "", "", "1490", "", ""}},
            {"jshtn-building-sum",
             VTEBidFrameURLUtils::buildingCostAnalysisGridFrameURL(),
             {"16000.5", "12800.5", "3200"},
             {"14950", "", ""}},
            {"jshtw-building-sum",
             PMXBidFrameURLUtils::buildingCostAnalysisGridFrameURL(),
             {"1600", "1600"},
             {"1490", ""}},
        };
        for (const auto& [screen, frame, adjustments, totals] : cases) {
            OpenSample sample(m_plugin, screen);
            const Grid& grid = *sample.screen().show(frame).grid;
            QCOMPARE(column(grid, c_sIdentity_JS_HTN_RCJTC_SS_Amount), adjustments);
            QCOMPARE(column(grid, "JS_CCTotal"), totals);
            QVERIFY(grid.setting().columns[grid.setting().indexOf("JS_CCTotal")].visible);
        }
    }

    void settlementCostAnalysisFindsEachRowsNode()
    {
        OpenSample bid(m_plugin, "js-bid-sum");
        Grid& grid = *bid.screen().show(VTEBidFrameURLUtils::bidCostAnalysisGridFrameURL()).grid;
        const QString adjustment = c_sIdentity_JS_HTN_RCJTC_SS_Amount;

        // Amounts come as text without trailing zeros, unlike the costs per square metre of the
        // budget screens.
        QCOMPARE(ask(grid, adjustment, costRow(0, 4)), typed("3200"));
        // Kind 2 reads the bid record again, not node 4, which would give 3200.
        QCOMPARE(ask(grid, adjustment, costRow(2, 4)), typed("17600.5"));
        QCOMPARE(ask(grid, adjustment, costRow(3, 4)), untouched);
        QCOMPARE(ask(grid, adjustment, costRow(0, 99)), untouched);
        QCOMPARE(ask(grid, adjustment, {}), untouched);
        QCOMPARE(ask(grid, "negative column", costRow(0, 4)), untouched);
        QCOMPARE(ask(grid, c_sIdentity_SS_Amount, costRow(0, 4)), untouched);

        // A null adjustment counts as 0 here, though not in the project preview. A missing one gives no answer.
        const QVariantList costs = {QVariantMap{{"CostID", 2000104}, {"Value", 7.255}}};
        bid.project().bidRecord = makeRecord(ptnBidNode, {{pfn_SS_AmountRCJAdjust, {}}, {"_SS_CostDetail", costs}});
        // The adjustment adds 0 to the cost of 7.255, and the sum is rounded to two decimals.
        QCOMPARE(ask(grid, adjustment, costRow(2, 4)), typed("7.26"));
        bid.project().bidRecord = makeRecord(ptnBidNode, {});
        QCOMPARE(ask(grid, adjustment, costRow(2, 4)), untouched);

        // No fallback on the row's ID.
        bid.project().bidRecord = {};
        QCOMPARE(ask(grid, adjustment, costRow(2, 4)), untouched);
    }

    void settlementCostAnalysisWithoutABidLeavesTheCellsAlone()
    {
        // The screen may be a temporary, since it lives until the call ends. The grid is loaded
        // from a layout file because these screens have no sample data behind them.
        const auto verify = [&](Screen&& screen, const QString& frame) {
            const std::unique_ptr<ITRVUIPlugin> plugin(m_plugin.screens->createUIPlugin(&screen));
            QVERIFY(plugin);
            // The extension belongs to the plug-in and is valid only as long as that exists. The
            // cast to a reference throws if the frame's extension has another interface.
            auto& extension = dynamic_cast<ITRVGridFrameExtension&>(*plugin->getFrameExtension(frame));
            Grid grid(GridSetting::load(installPath() + "layouts/js/cost-analysis.json"));
            extension.attachGridEvent(&grid.eventHandler());
            grid.layOut(&extension);

            // The total column appears even without a bid; only the values are missing.
            QVERIFY(grid.setting().columns[grid.setting().indexOf("JS_CCTotal")].visible);
            QCOMPARE(ask(grid, c_sIdentity_JS_HTN_RCJTC_SS_Amount, costRow(0, 4)), untouched);
            QCOMPARE(ask(grid, c_sIdentity_JS_HTN_RCJTC_SS_Amount, costRow(2, 4)), untouched);
            // Detached while both the grid and the plug-in still exist.
            extension.detachGridEvent(&grid.eventHandler());
        };

        JobService<IRKAJSHTNJobService> job;
        // Neither no service at all nor a job gives a bid. The element type is spelled out because
        // it cannot be deduced from nullptr and a pointer together.
        for (ITRVService* data : std::initializer_list<ITRVService*>{nullptr, &job}) {
            verify(ScreenOf<IVTEHTNBuildingSumUIService>(data),
                   VTEBidFrameURLUtils::buildingCostAnalysisGridFrameURL());
            verify(ScreenOf<IVTEHTWBuildingSumUIService>(data),
                   PMXBidFrameURLUtils::buildingCostAnalysisGridFrameURL());
        }
    }

    void bidResourcesShowFourDecimals()
    {
        OpenSample bid(m_plugin, "ys-bid-sum");
        Grid& grid = *bid.screen().show(PMXBidFrameURLUtils::bidResSumGridFrameURL()).grid;
        const QString rate = c_sIdentity_YS_QD_Bid_ResSum_SS_MarketRate;
        const auto row = [](int id) { return makeRecord("BidResSum", {{pfnResID, id}}); };
        QCOMPARE(column(grid, rate), QStringList({"3982.3009", "446.6019", "132.7434"}));

        // Replaces the resources to cover three cases: ID 1 has a rate, ID 2 has a null rate and
        // ID 3 does not exist.
        putTable(bid.project().model, makeTable(ptnResource, {"ID", pfn_SS_MarketRate}, {{1, 3.14159265}, {2, {}}}));
        // The value itself is rounded to four decimals and stays a number; this is not mere
        // display formatting.
        QCOMPARE(ask(grid, rate, row(1)), typed(3.1416));
        QCOMPARE(ask(grid, rate, row(2)), untouched);
        QCOMPARE(ask(grid, rate, row(3)), untouched);
        QCOMPARE(ask(grid, rate, {}), untouched);
        QCOMPARE(ask(grid, "Name", row(1)), untouched);
        QCOMPARE(ask(grid, "negative column", row(1)), untouched);

        bid.project().model = makeModel();
        // Without a resource table the handler gives no answer instead of failing.
        QCOMPARE(ask(grid, rate, row(1)), untouched);
    }

    void theBudgetTaxRateIsBlankedOnlyWhileItsColumnIsThere()
    {
        OpenSample job(m_plugin, "ys-job");
        const QString frame = RKAJobFrameURLUtils::RKAResSumAuditingDetailGridFrameURL();
        Grid& grid = *job.screen().frame(frame).grid;
        // The record holds a single field, and the question names an unrelated column, so the
        // answer can depend only on the field passed along.
        const auto askField = [&](const QString& name) {
            const MBTRecord record = makeRecord("ResourceAudit", {{name, 13}});
            return ask(grid, "Name", record, record.findField(name));
        };
        // The frame has been fetched but not shown, so no layout has run yet and the field keeps
        // its value.
        QCOMPARE(askField(pfnBudgetTaxRate), untouched);

        // The last pair brings the column back after the pair before removed it, which the column
        // check after the loop needs.
        for (const auto& [submittedMethod, auditedMethod] : {std::pair(0, 1), {1, 0}, {1, 1}, {0, 0}}) {
            job.project().setOption("_SS_TaxMethod", submittedMethod);
            job.project().setOption(pfnTaxMethod, auditedMethod);
            job.screen().show(frame);

            // The column goes only when both sides use tax method 1.
            const bool kept = submittedMethod == 0 || auditedMethod == 0;
            QCOMPARE(grid.setting().indexOf(c_sIdentity_SD_BudgetTaxRate) >= 0, kept);
            // The field name is matched regardless of case. An empty text marked as handled
            // replaces the value 13.
            QCOMPARE(askField(pfnBudgetTaxRate.toUpper()), kept ? typed("") + " handled" : untouched);
        }
        QCOMPARE(column(grid, c_sIdentity_SD_BudgetTaxRate), QStringList({"", ""}));
        QCOMPARE(askField("BudgetRate"), untouched);
        QCOMPARE(ask(grid, "Name", {}), untouched);
    }

    void displayExpressionsAreComputed()
    {
        OpenSample job(m_plugin, "jshtn-job");
        OpenSample comparison(m_plugin, "compare-jshtw-job");
        // The rates must come out alike under both methods, while the sequence numbers carry their
        // "S" only under method 2.
        for (const int method : {2, 1}) {
            job.setRateMethod(method);
            QCOMPARE(column(*job.screen().show(VTEJobFrameURLUtils::provisionalMaterialJSHTNGridFrameURL()).grid,
                            c_sIdentity_SS_Rate),
                     QStringList({"3982.3009", "446.6019", "132.7434"}));

            comparison.setRateMethod(method);
            QCOMPARE(column(*comparison.screen().show(PMXJobFrameURLUtils::provisionalAmountGridFrameURL()).grid,
                            c_sIdentity_SS_SequenceNo),
                     method == 2 ? QStringList({"S1", "S2", "S3"}) : QStringList({"1", "2", "3"}));
        }
    }

    void handlerLifetime_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("frame");
        // Tells whether the handler object survives a detach. The cost handlers are deleted then;
        // the resource handlers are kept and attached again later.
        QTest::addColumn<bool>("outlivesDetach");

        QTest::newRow("bid costs") << "ys-bid-sum" << PMXBidFrameURLUtils::bidCostAnalysisGridFrameURL() << false;
        QTest::newRow("settlement costs")
            << "js-bid-sum" << VTEBidFrameURLUtils::bidCostAnalysisGridFrameURL() << false;
        QTest::newRow("bid resources") << "ys-bid-sum" << PMXBidFrameURLUtils::bidResSumGridFrameURL() << true;
        QTest::newRow("job resources") << "ys-job" << RKAJobFrameURLUtils::RKAResSumAuditingDetailGridFrameURL()
                                       << true;
    }

    void handlerLifetime()
    {
        QFETCH(QString, screen);
        QFETCH(QString, frame);
        QFETCH(bool, outlivesDetach);

        // The sample is not opened with the plug-in, so no other attach or detach interferes with
        // the calls below.
        SampleScreen sample(screen);
        std::unique_ptr<ITRVUIPlugin> plugin(m_plugin.screens->createUIPlugin(&sample.screen()));
        auto& extension = dynamic_cast<ITRVGridFrameExtension&>(*plugin->getFrameExtension(frame));
        TRVGridEventHandler host;

        // A detach without an earlier attach must do no harm.
        extension.detachGridEvent(&host);
        extension.attachGridEvent(&host);
        // A QPointer becomes null when its object is deleted, so the test can ask about a handler
        // without touching freed memory.
        const QPointer<TRVGridEventHandler> first = host.handlers().at(0);
        // Attaching twice must neither add a second handler nor replace the first.
        extension.attachGridEvent(&host);
        QCOMPARE(host.handlers(), std::vector{first.data()});

        extension.detachGridEvent(&host);
        QVERIFY(host.handlers().empty());
        QCOMPARE(!first.isNull(), outlivesDetach);

        extension.attachGridEvent(&host);
        const QPointer<TRVGridEventHandler> second = host.handlers().at(0);
        // If the first handler was deleted, its pointer is null and cannot equal the second, even
        // if the new object got the same address.
        QCOMPARE(second == first, outlivesDetach);

        // The plug-in goes while its handler is still attached, so the extension has to delete the
        // handler itself.
        plugin.reset();
        QVERIFY2(second.isNull(), "a handler that is still held goes with its extension");
    }
};

QTEST_GUILESS_MAIN(CellsTest)
#include "CellsTest.moc"
