/*
 * Pins down how the engine used by the tests reads fields, evaluates expressions and formats
 * numbers. Each test feeds it small records or values and compares the result or the exception.
 */
#include "support/Support.h"

#include <cmath>

/// The other tests lean on these habits of the stand-in.
class EngineTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unguardedReadsThrow()
    {
        // A null field exists and reads as 0. A missing one can be looked up, but reading its
        // value throws.
        const MBTRecord record = makeRecord("T", {{"Null", QVariant()}});
        QVERIFY(record.isNull("Null") && !record.findField("Null").isEmpty());
        QCOMPARE(record.asInteger("Null"), 0);

        QVERIFY(record.findField("Missing").isEmpty());
        QVERIFY_EXCEPTION_THROWN(record.asInteger("Missing"), HostError);
        QVERIFY_EXCEPTION_THROWN(record.findField("Missing").asInteger(), HostError);
        QVERIFY_EXCEPTION_THROWN(MBTRecord().isNull("Null"), HostError);
        QVERIFY_EXCEPTION_THROWN(MBTTable().firstRecord(), HostError);
        QVERIFY_EXCEPTION_THROWN(MBTModel().findTable(dbnBusinessDB, ptnOption), HostError);
    }

    void expressionsAreComputed()
    {
        const auto cost = [](int id, double value) { return QVariantMap{{"CostID", id}, {"Value", value}}; };
        // Two costs share ID 7, so a lookup has to add them up: 1.5 + 2 = 3.5.
        const MBTRecord record = makeRecord(
            "T", {{"Kind", 2}, {"Text", "it's"}, {"Costs", QVariantList{cost(7, 1.5), cost(8, 100), cost(7, 2)}}});

        // The filtered sum gives 100 + 2 - 1 = 101. Pos counts from 1 and returns 0 when nothing
        // is found, and a doubled quote stands for one quote. Conditions yield 1 or 0.
        const std::pair<QString, double> cases[] = {
            {"PMX4BidCostByID(7, Costs)", 3.5},
            {"PMX4BidCostByID(9, Costs)", 0},
            {"Costs.Value[(CostID=8)].Sum + Kind + -1", 101},
            {"iif(Kind in [1,2], 10, 20)", 10},
            {"iif(Kind in [3], 10, 20)", 20},
            {"Fround(-2.00005, 4)", -2.0001},
            {"Pos(Text, 'so it''s')", 4},
            {"Pos('x', Text)", 0},
            {"(Text='it''s') and (Kind > 1)", 1},
            {"(Text='it''s') and (Kind > 2)", 0},
        };
        for (const auto& [expression, expected] : cases)
            QVERIFY2(record.evalExpr(expression).asFloat() == expected, qPrintable(expression));

        for (const char* faulty :
             {"Text='it's'", "(Kind=2", "Kind=", "Kind 2", "Nothing(1)", "Pos(1)", "Missing=1", ""})
            QVERIFY2(!thrownBy([&] { record.evalExpr(faulty); }).isEmpty(), faulty);
    }

    void numbersRoundHalfAwayFromZero()
    {
        // The double nearest to 1.005 lies slightly below it, so rounding the bare binary value
        // would give 1.00.
        QCOMPARE(formatFloat("0.00", 1.005), "1.01");
        QCOMPARE(formatFloat("0.00", -0.125), "-0.13");
        QCOMPARE(formatFloat("0.00", 1.00499), "1.00");
        // A negative value that rounds to zero is shown without its sign.
        QCOMPARE(formatFloat("0.00", -0.004), "0.00");
        QCOMPARE(formatFloat("0.##", 100), "100");
        QCOMPARE(formatFloat("0.##", 12.5), "12.5");
        QCOMPARE(formatFloat("0.##", -0.001), "0");
        // -0.0 compares equal to 0.0, so only the sign bit can tell them apart.
        QVERIFY(!std::signbit(fRound(-0.00001, 4, 1e-12)));
    }
};

QTEST_GUILESS_MAIN(EngineTest)
#include "EngineTest.moc"
