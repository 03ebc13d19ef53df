#include "dialogs/LargeEquipmentFeeForm.h"
#include "support/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

using Form = PMXQelvarLargeEquipmentFeeMarkedForm;

const QString numberField = "LargeEquipmentMarkedNumber";
const QString typeFile = "KZT/MBTFiles/LargeEquipmentFee/LargeEquipmentFeeType.TBL";
const QString feeFile = "MBTFiles/LargeEquipmentFee.MBT";
const QString layoutFile = "NXFFiles/LargeEquipmentFee.NXF";

const char* const types = R"({"fields": ["Code", "Description", "LargeEquipmentMarkedNumber"], "rows": [
    ["A", "Small", 1], ["A", "Large", 2], ["B", "Lift", 1], ["it's %2", "6' %1 %3", 7]]})";

MBTRecord normItem(const QString& description, const QVariant& number, const QString& code = "A")
{
    return makeRecord(ptnFBFXNormItem, {{pfnCode, code}, {pfnDescription, description}, {numberField, number}});
}

QString marking(const MBTRecord& item)
{
    return item.asString(pfnDescription) + " #" + item.asString(numberField);
}

QComboBox& combo(TRVDialog& dialog)
{
    return *dialog.findChild<QComboBox*>();
}

int feeRows(TRVDialog& dialog)
{
    return dialog.findChild<QTableView*>()->model()->rowCount();
}

/// Moves down to the next type and confirms.
void chooseNext(TRVDialog& dialog)
{
    QTest::keyClick(&combo(dialog), Qt::Key_Down);
    clickOk(dialog);
}

} // namespace

class LargeEquipmentFeeTest final : public QObject
{
    Q_OBJECT

    const LoadedPlugin m_plugin{useBuildFolder()};
    const QString m_sampleRegion = installPath() + "Regions/Qelvar/Province/";
    SampleScreen m_sample{"ys-job"};
    QTemporaryDir m_installation;

    QString regionFile(const QString& name) const { return m_installation.filePath("Regions/Qelvar/Province/" + name); }

    void write(const QString& name, const QByteArray& content)
    {
        QFile file(regionFile(name));
        QVERIFY(QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void copyFromSample(const QString& name)
    {
        QFile file(m_sampleRegion + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        write(name, file.readAll());
    }

    QString run(const MBTRecord& item, const Act& act) { return runForm<Form>(&m_sample.screen(), item, act); }

private Q_SLOTS:
    void init()
    {
        useHostLook();
        setInstallPath(m_installation.path());
        write(typeFile, types);
        copyFromSample(feeFile);
        copyFromSample(layoutFile);
    }

    void looksRight()
    {
        const QString ending = run(normItem("Crane", {}), [](TRVDialog& dialog) {
            verifyAppearance(dialog, "大型机械设备检测检验费-[A]", {464, 267});
            QCOMPARE(combo(dialog).count(), 2);
            QCOMPARE(combo(dialog).currentIndex(), -1);
            QCOMPARE(feeRows(dialog), 3);
            clickOk(dialog);
        });
        QCOMPARE(ending, "left open");
    }

    void needsAnItemAndAJob() { verifyNeedsAnItemAndAJob<Form>(&m_sample.screen(), normItem("Crane", {})); }

    void marksAndRemarksAndUnmarks()
    {
        const MBTRecord item = normItem("Crane", {});
        QCOMPARE(run(item, chooseNext), "closed");
        QCOMPARE(marking(item), "Crane；Small #1");
        QCOMPARE(journal().events, QStringList("refreshRateDetail"));
        QCOMPARE(logLines(), QStringList(R"(PMXQelvarLargeEquipmentFeeMarkedForm|Accept {"EavesHeight":"Small"})"));
        QCOMPARE(int(journal().messages.size()), 1);
        const Message message = journal().messages.front();
        QCOMPARE(message.text, "大型机械设备检测检验费记取在规费");
        QVERIFY(message.box == "HJRKMessageBox::sucess" && message.hasParent && message.detail.isEmpty());

        QCOMPARE(run(item, chooseNext), "closed");
        QCOMPARE(marking(item), "Crane；Large #2");
        QCOMPARE(run(item, clickOk), "closed");
        QCOMPARE(marking(item), "Crane；Large #2");

        QCOMPARE(run(item, clickCancel), "closed");
        QCOMPARE(marking(item), "Crane #0");
        QCOMPARE(journal().events, QStringList("refreshRateDetail"));
        QVERIFY(journal().messages.empty() && journal().log.empty());
    }

    void cancel_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("refreshes");

        QTest::newRow("never marked") << "Crane；Small" << QVariant() << "Crane；Small #" << 0;
        QTest::newRow("unmarked") << "Crane；Small" << QVariant(0) << "Crane；Small #0" << 0;
        QTest::newRow("every separated text") << "Small；Small crane；Small" << QVariant(1) << "Small crane #0" << 1;
        QTest::newRow("no separator") << "SmallCraneSmall" << QVariant(1) << "Crane #0" << 1;
        QTest::newRow("text of another type") << "Crane；Large" << QVariant(1) << "Crane；Large #0" << 1;
    }

    void cancel()
    {
        QFETCH(QString, description);
        QFETCH(QVariant, number);
        const MBTRecord item = normItem(description, number);
        QCOMPARE(run(item, clickCancel), "closed");
        QTEST(marking(item), "expected");
        QTEST(journal().events.size(), "refreshes");
    }

    void everyWayToCancelUnmarks()
    {
        for (const auto& [name, cancel] : waysToCancel) {
            const MBTRecord item = normItem("Crane；Small", 1);
            QVERIFY2(run(item, cancel) == "closed", name);
            QVERIFY2(marking(item) == "Crane #0", name);
            QVERIFY2(journal().events == QStringList("refreshRateDetail"), name);
            QVERIFY2(journal().messages.empty() && journal().log.empty(), name);
        }
    }

    void quotesAndPlaceholdersStayText()
    {
        const MBTRecord item = normItem("x') and ('%1", {}, "it's %2");
        run(item, chooseNext);
        QCOMPARE(marking(item), "x') and ('%1；6' %1 %3 #7");

        run(item, [](TRVDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), "大型机械设备检测检验费-[it's %2]");
            QCOMPARE(combo(dialog).currentText(), "6' %1 %3");
            clickCancel(dialog);
        });
        QCOMPARE(marking(item), "x') and ('%1 #0");
    }

    void withNothingToChooseOkOnlyLogs()
    {
        const auto verifyOkOnlyLogs = [&](const MBTRecord& item) {
            QCOMPARE(run(item, chooseNext), "closed");
            QCOMPARE(item.asString(pfnDescription), "Crane");
            QCOMPARE(logLines(), QStringList("PMXQelvarLargeEquipmentFeeMarkedForm|Accept {}"));
            QVERIFY(journal().messages.empty() && journal().events.isEmpty());
        };
        verifyOkOnlyLogs(normItem("Crane", {}, "unlisted code"));

        // A type without a text would match the empty combo box.
        write(typeFile, R"({"fields": ["Code", "Description", "LargeEquipmentMarkedNumber"], "rows": [["A", "", 1]]})");
        const MBTRecord withoutField = makeRecord(ptnFBFXNormItem, {{pfnCode, "A"}, {pfnDescription, "Crane"}});
        verifyOkOnlyLogs(withoutField);
        QCOMPARE(run(withoutField, clickCancel), "closed");
        QVERIFY(journal().events.isEmpty());

        QVERIFY(QFile::remove(regionFile(typeFile)));
        const MBTRecord marked = normItem("Crane", 1);
        verifyOkOnlyLogs(marked);
        run(marked, clickCancel);
        QCOMPARE(marking(marked), "Crane #0");
    }

    void aMissingFeeTableLeavesTheGridEmpty()
    {
        const auto verifyEmpty = [](TRVDialog& dialog) {
            QCOMPARE(feeRows(dialog), 0);
            chooseNext(dialog);
        };
        write(feeFile, R"({"tables": []})");
        QCOMPARE(run(normItem("Crane", {}), verifyEmpty), "closed");
        QVERIFY(QFile::remove(regionFile(feeFile)));
        QCOMPARE(run(normItem("Crane", {}), verifyEmpty), "closed");
    }

    void aMalformedFilePassesThrough()
    {
        for (const QString& file : {typeFile, feeFile, layoutFile}) {
            init();
            write(file, "{");
            const MBTRecord item = normItem("Crane；Small", 1);
            QVERIFY(thrownBy([&] { run(item, clickCancel); }).contains(QFileInfo(file).fileName()));
            QCOMPARE(marking(item), "Crane；Small #1");
            QCOMPARE(QApplication::allWidgets(), QWidgetList());
        }
    }

    void aFaultyTypeRowLeavesTheItemAsItWas()
    {
        write(typeFile, R"({"fields": ["Code", "Description"], "rows": [["A", "Small"]]})");
        const MBTRecord item = normItem("Crane", {});
        const auto acceptFirstType = [](TRVDialog& dialog) {
            combo(dialog).setCurrentIndex(0);
            dialog.accept();
        };
        QVERIFY(thrownBy([&] { run(item, acceptFirstType); }).contains(numberField));
        QCOMPARE(marking(item), "Crane #");
    }
};

QTEST_MAIN(LargeEquipmentFeeTest)
#include "LargeEquipmentFeeTest.moc"
