/*
 * Asks the region's sub-plug-ins for their answers and compares them with tables of expected
 * results. One budget job and one budget bid are registered as members and shared by the tests,
 * which take the first entry of a host list and call it directly. Project settings are changed in
 * place on those shared objects, so a test sets the ones it relies on before it asks. The cell
 * test is data-driven: its rows state how they differ from a base node that the test function
 * builds.
 */
#include "support/Support.h"

class RegionalAnswersTest final : public QObject
{
    Q_OBJECT

    const LoadedPlugin m_plugin{useBuildFolder()};
    // Must stay below m_plugin: the constructor registers through plugin.services at once, and
    // reverse destruction lets the job and the bid go before the plug-in.
    BudgetJob m_job{m_plugin};
    BudgetBid m_bid{m_plugin};

private Q_SLOTS:
    void matchWindow()
    {
        // Table 9 has the most variants under rate method 2: product 2 with contract 1 gives the
        // longest name, contract 0 drops "_HTW", and product 1 drops "_结算" as well, even with
        // contract 1. Tables 10, 11 and 13 have a file under method 2 but none under method 1, and
        // table 12 has none under method 2.
        const struct
        {
            int rateMethod, tableKind, product, contract;
            QString file;
        } cases[] = {
            {2, 9, 2, 1, "暂列金额匹配窗口_结算_全费用_HTW.NXF"},
            {2, 9, 2, 0, "暂列金额匹配窗口_结算_全费用.NXF"},
            {2, 9, 1, 1, "暂列金额匹配窗口_全费用.NXF"},
            {2, 10, 1, 0, "专业工程暂估价匹配窗口.NXF"},
            {2, 11, 2, 1, "总承包服务费匹配窗口.NXF"},
            {2, 13, 1, 0, "索赔与签证匹配窗口.NXF"},
            {1, 9, 2, 1, "暂列金额匹配窗口_结算.NXF"},
            {3, 9, 1, 0, "暂列金额匹配窗口.NXF"},
            {2, 12, 1, 0, ""},
            {1, 10, 1, 0, ""},
            {1, 11, 2, 0, ""},
            {1, 13, 1, 0, ""},
        };
        Project& project = m_job.service.project;
        // Region and sub-region become the two folder levels below Regions/ in the expected path.
        project.region = "Key";
        project.subRegion = "SubKey";
        const QString folder = installPath() + "Regions/Key/SubKey/RKA/NXFFiles/Compare/";

        for (const auto& [rateMethod, tableKind, product, contract, file] : cases) {
            project.setOptions(
                {{pfnIsCompleteRate, rateMethod}, {"AuditingProductType", product}, {"JSHTType", contract}});
            // Where no file fits, the whole answer must be empty; a bare folder would fail.
            QCOMPARE(m_job.host.matchWindows.at(0)->getMatchFileName(tableKind), file.isEmpty() ? "" : folder + file);
        }

        // Only a job has a rate method.
        m_bid.service.project.setOptions({{pfnIsCompleteRate, 2}});
        // With the same option a job would get a "_全费用" name. The leading slash pins the whole
        // file name, while the folder stays unchecked.
        QVERIFY(m_bid.host.matchWindows.at(0)->getMatchFileName(9).endsWith("/暂列金额匹配窗口.NXF"));
    }

    void customName()
    {
        // The name has to match as a whole, since "预算书2" is left alone, and the project kind has
        // to be 2. Otherwise the output argument keeps what the caller put in.
        const std::tuple<int, QString, QString> cases[] = {
            {2, "预算书", "实体项目"},
            {2, "预算书2", "untouched"},
            {1, "预算书", "untouched"},
        };
        for (const auto& [projectKind, name, expected] : cases) {
            // Job and bid have separate projects, so both need the kind before the two plug-ins
            // can be held to the same answer.
            m_job.service.project.projectKind = m_bid.service.project.projectKind = projectKind;
            for (IRKACustomNamePlugin* plugin : {m_job.host.customNames.at(0), m_bid.host.customNames.at(0)}) {
                QString custom = "untouched";
                plugin->customizeName(name, custom);
                QCOMPARE(custom, expected);
            }
        }
    }

    void grossRateTemplate()
    {
        // The template name decides which wording the file name must carry, and a match inside a
        // longer name counts, as in "土建-预算价组价及取费". The swap reaches the folder as well as the
        // file. In the fifth row the template name fits two wordings: "市场价组价及取费" wins, so
        // "预算价组价及取费" is replaced while "市场价取费" stays as it was.
        const std::tuple<QString, QString, QString> cases[] = {
            {"市场价组价及取费", "预算价组价及取费/预算价组价及取费.tpl", "市场价组价及取费/市场价组价及取费.tpl"},
            {"土建-预算价组价及取费", "市场价组价及取费.tpl", "预算价组价及取费.tpl"},
            {"市场价取费", "预算价取费.tpl", "市场价取费.tpl"},
            {"预算价取费", "市场价取费.tpl", "预算价取费.tpl"},
            {"预算价取费 市场价组价及取费", "市场价取费 预算价组价及取费", "市场价取费 市场价组价及取费"},
            {"市场价取费", "其他.tpl", "其他.tpl"},
            {"其他", "预算价取费.tpl", ""},
        };
        IRKAChangeGrossRateTplFileNamePlugin& plugin = *m_job.host.grossRateTemplates.at(0);
        for (const auto& [templateName, fileName, expected] : cases)
            QCOMPARE(plugin.changeTplFileName(makeRecord("Job", {{pfnJobTplName, templateName}}), fileName, {}),
                     expected);

        // A missing template name and an empty record end like the unknown name "其他": with an
        // empty text, not with the given file name.
        QCOMPARE(plugin.changeTplFileName(makeRecord("Job", {}), "预算价取费.tpl", {}), "");
        QCOMPARE(plugin.changeTplFileName({}, "预算价取费.tpl", {}), "");
    }

    void tradeSummary()
    {
        constexpr int repairNorms = 201009;
        // Doubles as the start value of the id and as the mark for "no answer expected", so no row
        // can use -1 as a real id.
        constexpr int untouched = -1;
        // An id is found only when the norm is 201009 and a trade summary is present. The last two
        // models have no option values at all, first with the bare table and then without it.
        const std::pair<MBTModel, int> cases[] = {
            {modelWith({{pfnNormDBID, repairNorms}, {pfnTradeSummaryID, 7}}), 7},
            {modelWith({{pfnNormDBID, 201001}, {pfnTradeSummaryID, 7}}), untouched},
            {modelWith({{pfnNormDBID, repairNorms}}), untouched},
            {modelWith({{pfnTradeSummaryID, 7}}), untouched},
            {makeModel({makeTable(ptnOption, {pfnNormDBID, pfnTradeSummaryID}, {})}), untouched},
            {makeModel(), untouched},
        };
        for (const auto& [model, expected] : cases) {
            int id = untouched;
            // The return value and the output argument must agree: false goes with an id that was
            // not written.
            QCOMPARE(m_job.host.summaryIDs.at(0)->querySummaryID(model, id), expected != untouched);
            QCOMPARE(id, expected);
        }
    }

    void previewCell_data()
    {
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<bool>("handles");
        // An empty `changes` leaves the base node of previewCell() as it is, and an empty `value`
        // expects a cleared cell.
        const auto row = [](const char* name, const QString& identity, const QVariantMap& changes,
                            const QVariant& value,
                            bool handles = true) { QTest::newRow(name) << identity << changes << value << handles; };

        row("submitted area", c_sIdentity_JS_BidZJFX_SS_FloorArea, {}, 12.5);
        // The node holds the int 3, yet the cell must be the double 3.0; typed() tells the two
        // apart.
        row("audited area", c_sIdentity_JS_BidZJFX_SD_FloorArea, {}, 3.0);
        // Area 0 clears the cell, whereas -1 is shown as it is.
        row("area 0", c_sIdentity_JS_BidZJFX_SD_FloorArea, {{pfnFloorArea, 0}}, {});
        row("negative area", c_sIdentity_JS_BidZJFX_SD_FloorArea, {{pfnFloorArea, -1}}, -1.0);
        // Null differs from 0: the value is not touched, but the cell still counts as handled.
        row("null area", c_sIdentity_JS_BidZJFX_SS_FloorArea, {{pfn_SS_FloorArea, {}}}, "untouched");

        // Amount divided by area, as text with two decimals: 1000 / 12.5 gives "80.00" and 200 / 3
        // gives "66.67".
        row("submitted cost", c_sIdentity_SS_CostPerSquareMetre, {}, "80.00");
        row("audited cost", c_sIdentity_SD_CostPerSquareMetre, {}, "66.67");
        row("cost over area 0", c_sIdentity_SS_CostPerSquareMetre, {{pfn_SS_FloorArea, 0}}, {});
        // As a divisor a negative area is treated like 0 and clears the cost, although the area
        // cell itself would show it.
        row("cost over a negative area", c_sIdentity_SD_CostPerSquareMetre, {{pfnFloorArea, -1}}, {});
        row("cost over a null area", c_sIdentity_SD_CostPerSquareMetre, {{pfnFloorArea, {}}}, "untouched");
        row("cost of a null amount", c_sIdentity_SD_CostPerSquareMetre, {{pfnAmount, {}}}, "untouched");

        // The adjustment of 100 plus both details with CostID 2000104: 100 + 20 + 10.5 = 130.5.
        // The 999 under 2000101 is left out.
        row("adjustment", c_sIdentity_JS_HTN_RCJTC_SS_Amount, {}, "130.5");
        // Without the adjustment the details are not summed alone, and the cell is reported as not
        // handled.
        row("null adjustment", c_sIdentity_JS_HTN_RCJTC_SS_Amount, {{pfn_SS_AmountRCJAdjust, {}}}, "untouched", false);
        row("another column", c_sIdentity_SS_Amount, {}, "untouched", false);
    }

    void previewCell()
    {
        QFETCH(QString, identity);
        QFETCH(QVariantMap, changes);
        QFETCH(QVariant, expected);
        QFETCH(bool, handles);

        const auto cost = [](int id, double amount) { return QVariantMap{{"CostID", id}, {"Value", amount}}; };
        QVariantMap node = {
            {pfn_SS_FloorArea, 12.5},
            {pfnFloorArea, 3},
            {pfn_SS_Amount, 1000},
            {pfnAmount, 200},
            {pfn_SS_AmountRCJAdjust, 100},
            {"_SS_CostDetail", QVariantList{cost(2000104, 20), cost(2000101, 999), cost(2000104, 10.5)}},
        };
        // Inserting a map overwrites equal keys, so the row's changes win over the base values.
        node.insert(changes);

        IPMXCustomProjectPreviewCellValuePlugin& plugin = *m_bid.host.previewCells.at(0);
        QVariant value = "untouched";
        bool handled = false;
        // An empty record must change neither the value nor the flag, which also leaves both in
        // their start state for the real call below.
        plugin.getPreviewCellValue(identity, nullptr, MBTRecord(), value, {}, handled);
        QVERIFY(value == "untouched" && !handled);

        plugin.getPreviewCellValue(identity, nullptr, makeRecord(ptnBidNode, node), value, {}, handled);
        QCOMPARE(typed(value), typed(expected));
        QCOMPARE(handled, handles);
    }
};

QTEST_GUILESS_MAIN(RegionalAnswersTest)
#include "RegionalAnswersTest.moc"
