/*
 * Checks the rules by which the plug-in refuses projects with an old tax rate, a 2020 series or
 * options that do not match. The test class registers fake hosts and services with the plug-in
 * once, and its helpers call the checks that were registered there. Each kind of check refuses in
 * its own way: a transfer check writes a message, the add-to-bid and comparison checks clear a
 * flag and show a tip, and the build check throws. An empty expected text stands for a pass
 * throughout.
 */
#include "support/Support.h"

namespace {

const QString oldTaxRate =
    "当前工程为旧税率工程，请您使用旧税率492版本打开。（若未装旧税率492版本，请您到Lumo下载安装）";
const QString series2020 = "新定额暂不支持转审核，敬请期待新版。";
const QString templateKind = "模板类别不一致，不能执行新建！";
const QString cementGrade = "水泥强度等级不一致，不能执行新建！";
const QString unitPriceForm = "单价形式不一致，不能执行新建！";
const QString passes;

constexpr int businessTax = 0;
constexpr int valueAddedTax = 1;

// Leaves the adjust option out altogether, which the checks treat differently from an adjust of 0
// or null.
QVariantMap taxed(int method)
{
    return {{pfnTaxMethod, method}};
}

QVariantMap taxed(int method, int adjust)
{
    return {{pfnTaxMethod, method}, {pfnTaxAdjust, adjust}};
}

/// Asks a check that answers with a flag. It must clear the flag with exactly one tip, or leave the flag as it came.
template <class Ask>
void compareTip(Ask ask, const QString& box, const QString& expected)
{
    // Both starting values are needed. Starting from true shows that a refusal clears the flag;
    // starting from false shows that a pass does not set it and that a refusal still gives its
    // tip.
    for (const bool before : {true, false}) {
        // The journal is shared, so messages from an earlier call would spoil the count.
        journal() = {};
        bool flag = before;
        ask(flag);
        QCOMPARE(flag, before && expected.isEmpty());
        QCOMPARE(int(journal().messages.size()), expected.isEmpty() ? 0 : 1);
        for (const Message& tip : journal().messages) {
            QCOMPARE(tip.text, expected);
            QCOMPARE(tip.box, box);
            QVERIFY(!tip.hasParent && !tip.flag && tip.detail.isEmpty());
        }
    }
}

} // namespace

class ProjectChecksTest final : public QObject
{
    Q_OBJECT

    const LoadedPlugin m_plugin{useBuildFolder()};
    // Members are built in this order and destroyed in reverse, so the plug-in outlives everything
    // that was constructed with it. All test rows share these objects.
    BudgetJob m_job{m_plugin};
    BudgetBid m_bid{m_plugin};
    Registered<NewJobService, ITRVServicePlugin> m_newJob{m_plugin};
    Registered<AuditUpdateService, ITRVServicePlugin> m_update{m_plugin};

    void compareTransfers(IPMXService* service, const QString& expected)
    {
        // A check that passes must leave the message alone, and this preset text would reveal even
        // a write of an empty string.
        QString jobMessage = "untouched";
        QString bidMessage = "untouched";
        m_job.host.transferChecks.at(0)->checkCanTransfer(service, jobMessage);
        m_bid.service.transferChecks.at(0)->checkCanTransfer(service, bidMessage);
        QCOMPARE(jobMessage, expected.isEmpty() ? "untouched" : expected);
        QCOMPARE(bidMessage, jobMessage);
    }

    void compareAddToBid(const MBTModel& job, const QString& expected)
    {
        compareTip([&](bool& flag) { m_bid.host.addJobChecks.at(0)->queryCanAddJobToBid(job, flag); },
                   "HJRKMessageBox::tip", expected);
    }

    void compareBuild(const MBTModel& job, const QString& expected)
    {
        try {
            m_update.service.buildChecks.at(0)->buildCustomJobModel(nullptr, {}, {}, job);
            // Reached only if nothing was thrown, so it fails when a refusal was expected. An
            // unexpected refusal fails in the handler, where its text is compared with the empty
            // one.
            QCOMPARE(passes, expected);
        } catch (const PMXException& refusal) {
            QCOMPARE(refusal.message(), expected);
            QCOMPARE(refusal.code(), 1007);
        }
    }

private Q_SLOTS:
    void oneProject_data()
    {
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QString>("transfer");
        QTest::addColumn<QString>("addToBid");
        QTest::addColumn<QString>("build");

        QTest::newRow("no options") << QVariantMap() << passes << passes << passes;
        QTest::newRow("business tax") << taxed(businessTax) << passes << passes << passes;
        QTest::newRow("business tax, adjust 1") << taxed(businessTax, 1) << passes << passes << passes;
        // With VAT, a missing adjust counts as the old rate in all three checks. An adjust of 1
        // stops the transfer and adding to a bid but not the build, while 0, 2 and null pass
        // everywhere.
        QTest::newRow("VAT, no adjust") << taxed(valueAddedTax) << oldTaxRate << oldTaxRate << oldTaxRate;
        QTest::newRow("VAT, adjust 1") << taxed(valueAddedTax, 1) << oldTaxRate << oldTaxRate << passes;
        QTest::newRow("VAT, adjust 0") << taxed(valueAddedTax, 0) << passes << passes << passes;
        QTest::newRow("VAT, adjust 2") << taxed(valueAddedTax, 2) << passes << passes << passes;
        QTest::newRow("VAT, adjust null")
            << QVariantMap{{pfnTaxMethod, valueAddedTax}, {pfnTaxAdjust, {}}} << passes << passes << passes;
        // The series matters to the transfer check alone. The next row adds the old rate and shows
        // that the transfer check reports the series first, while the other two report the rate.
        QTest::newRow("2020 series") << QVariantMap{{pfnNormDBID, 202001}} << series2020 << passes << passes;
        QTest::newRow("2020 series at the old rate")
            << QVariantMap{{pfnNormDBID, 202001}, {pfnTaxMethod, valueAddedTax}} << series2020 << oldTaxRate
            << oldTaxRate;
    }

    void oneProject()
    {
        QFETCH(QVariantMap, options);
        QFETCH(QString, transfer);
        QFETCH(QString, addToBid);
        QFETCH(QString, build);

        ProjectService service;
        service.project.setOptions(options);
        compareTransfers(&service, transfer);
        compareAddToBid(service.project.model, addToBid);
        compareBuild(service.project.model, build);
    }

    void whatIsAbsentPasses()
    {
        // Each step removes one more layer or puts one back: no service, a service with an empty
        // model, a model without tables, and an option table that has its column but no row.
        ProjectService withoutModel;
        withoutModel.project.model = {};
        compareTransfers(nullptr, passes);
        compareTransfers(&withoutModel, passes);
        compareAddToBid({}, passes);
        compareBuild(makeModel(), passes);
        compareBuild(makeModel({makeTable(ptnOption, {pfnTaxMethod}, {})}), passes);
    }

    void comparison_data()
    {
        QTest::addColumn<QVariantMap>("one");
        QTest::addColumn<QVariantMap>("other");
        QTest::addColumn<QString>("tip");
        const auto row = [](const char* name, const QVariantMap& one, const QVariantMap& other, const QString& tip) {
            QTest::newRow(name) << one << other << tip;
        };

        row("no options", {}, {}, passes);
        row("templates differ", {{pfnJobTplName, "A"}}, {{pfnJobTplName, "B"}}, templateKind);
        row("templates differ in case", {{pfnJobTplName, "A"}}, {{pfnJobTplName, "a"}}, passes);
        row("one template", {{pfnJobTplName, "A"}}, {}, passes);

        row("cement differs", {{pfnCement, true}}, {{pfnCement, false}}, cementGrade);
        row("cement agrees", {{pfnCement, true}}, {{pfnCement, true}}, passes);
        // A missing cement option counts as false, so it conflicts with true and agrees with
        // false.
        row("cement true and missing", {{pfnCement, true}}, {}, cementGrade);
        row("cement false and missing", {{pfnCement, false}}, {}, passes);

        row("forms differ", {{pfnIsCompleteRate, 0}}, {{pfnIsCompleteRate, 1}}, unitPriceForm);
        row("forms agree", {{pfnIsCompleteRate, 2}}, {{pfnIsCompleteRate, 2}}, passes);
        // A missing form conflicts with 2, the full-cost form, but not with 1.
        row("full cost and missing", {{pfnIsCompleteRate, 2}}, {}, unitPriceForm);
        row("another form and missing", {{pfnIsCompleteRate, 1}}, {}, passes);

        row("both at the new rate", taxed(valueAddedTax, 2), taxed(valueAddedTax, 0), passes);
        row("one at the old rate", taxed(valueAddedTax, 1), taxed(valueAddedTax, 2), oldTaxRate);
        // The rate is judged across the pair: VAT in one project and an adjust of 1 in the other
        // are enough for a refusal.
        row("one's method, the other's adjust", taxed(valueAddedTax, 2), taxed(businessTax, 1), oldTaxRate);
        row("neither uses VAT", taxed(businessTax, 1), taxed(businessTax, 1), passes);
        // Without a tax method in both projects the rate is not judged, even though the first one
        // alone would be at the old rate.
        row("one has no tax method", taxed(valueAddedTax, 1), {{pfnTaxAdjust, 1}}, passes);
        // A missing adjust leads to a refusal only in the project that itself uses VAT; the next
        // row leaves it out under business tax and passes.
        row("no adjust under VAT", taxed(valueAddedTax), taxed(businessTax, 2), oldTaxRate);
        row("no adjust under business tax", taxed(valueAddedTax, 2), taxed(businessTax), passes);

        // The faults pile up: each step adds one that ranks higher and keeps those before it, so
        // the expected tip is always that of the newest. This fixes the order template, cement,
        // form, rate.
        QVariantMap faulty = taxed(valueAddedTax, 1);
        QVariantMap sound = taxed(valueAddedTax, 2);
        faulty[pfnIsCompleteRate] = 2;
        row("the form comes before the rate", faulty, sound, unitPriceForm);
        faulty[pfnCement] = true;
        row("cement comes before the form", faulty, sound, cementGrade);
        faulty[pfnJobTplName] = "A";
        sound[pfnJobTplName] = "B";
        row("the template comes first", faulty, sound, templateKind);
    }

    void comparison()
    {
        QFETCH(QVariantMap, one);
        QFETCH(QVariantMap, other);
        QFETCH(QString, tip);

        IRKABuildNewCompareRKAPlugin& check = *m_newJob.service.compareChecks.at(0);
        const QString box = "ZVFMessageBox::tip";
        compareTip([&](bool& ok) { check.checkCanBuildNewCompare(modelWith(one), modelWith(other), ok); }, box, tip);
        // The same pair with its sides swapped must give the same answer, so no rule may depend on
        // which project comes first.
        compareTip([&](bool& ok) { check.checkCanBuildNewCompare(modelWith(other), modelWith(one), ok); }, box, tip);
    }
};

QTEST_GUILESS_MAIN(ProjectChecksTest)
#include "ProjectChecksTest.moc"
