/*
 * Calls the plug-in's utility functions directly and checks that they read the job or model they
 * are given.
 */
#include "support/Support.h"

#include <PMXQelvarUtils.h>

class SiblingTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachJobAnswersFromItsOwnOptions()
    {
        // Two jobs of the same kind exist side by side, so an answer cached for one would show up
        // in the other.
        JobService<IRKAYSJobService> first;
        JobService<IRKAYSJobService> second;
        first.project.setOption(pfnIsCompleteRate, 2);
        QCOMPARE(PMXQelvarUtils::getRateMethod(&first), 2);
        QCOMPARE(PMXQelvarUtils::getRateMethod(&second), 0);

        // Changing the option after a read shows that the value is fetched again.
        first.project.setOption(pfnIsCompleteRate, 1);
        QCOMPARE(PMXQelvarUtils::getRateMethod(&first), 1);
    }

    void nothingToAskIsNoError()
    {
        QCOMPARE(PMXQelvarUtils::getRateMethod(nullptr), 0);
        QVERIFY(!PMXQelvarBidUtils::isTBxmlNewProj(nullptr));
        QVERIFY(!PMXQelvarUtils::isAVTTaxMethodForQelvar(MBTModel()));
        QVERIFY(!PMXQelvarUtils::isNormDBSeriesID2020(makeModel()));
    }
};

QTEST_GUILESS_MAIN(SiblingTest)
#include "SiblingTest.moc"
