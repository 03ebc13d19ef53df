/*
 * Drives the tower crane dialog and checks how a typed height changes a norm item's name and
 * amount. Tests build a record with normItem, hand it to run with a function that acts on the open
 * dialog, and afterwards read the result from that same record, from the journal of host calls and
 * from the log lines. The expected counts hold only if the journal is empty when a run starts.
 */
#include "dialogs/TowerCraneForm.h"
#include "support/Dialogs.h"

#include <QApplication>
#include <QTimer>

namespace {

using Form = PMXQelvarTowerCraneFreeConvertForm;

// The amount is 2 * 1000 = 2000, so a factor of 1.05 shows up as 2100.
MBTRecord normItem(bool locked = false)
{
    return makeRecord(ptnFBFXNormItem, {{pfnDescription, "Crane"},
                                        {"Quantity", 2},
                                        {"Rate", 1000},
                                        {pfnAmount, 2000},
                                        {"IsLocked", locked},
                                        {"ConvRemark", {}}});
}

// Name and amount go into one text, so a conversion that changes just one of them fails the
// comparison.
QString state(const MBTRecord& item)
{
    return item.asString(pfnDescription) + ' ' + item.asString(pfnAmount);
}

// The dialog must contain a line edit, because the result of the search is dereferenced at once.
QLineEdit& edit(QWidget& dialog)
{
    return *dialog.findChild<QLineEdit*>();
}

/// QTest::keyClicks knows ASCII only.
void type(QWidget& dialog, const QString& text)
{
    // Key events put the characters one by one through the edit's own input filtering, which
    // setText would bypass. okNeedsAFiniteNumber depends on that.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &edit(dialog), Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// The height is captured by value, so the returned function does not depend on the caller's
// string.
Act acceptHeight(const QString& height)
{
    return [height](TRVDialog& dialog) {
        type(dialog, height);
        clickOk(dialog);
    };
}

QStringList logged(const QString& details)
{
    return {"PMXQelvarTowerCraneFreeConvertForm|Accept " + details};
}

} // namespace

class TowerCraneTest final : public QObject
{
    Q_OBJECT

    const LoadedPlugin m_plugin{useBuildFolder()};
    SampleScreen m_sample{"ys-job"};

    // The result is "closed" if the act closed the dialog and "left open" if it did not.
    QString run(const MBTRecord& item, const Act& act) { return runForm<Form>(&m_sample.screen(), item, act); }

private Q_SLOTS:
    void initTestCase() { useHostLook(); }

    void looksRight()
    {
        QCOMPARE(run(normItem(),
                     [](TRVDialog& dialog) {
                         verifyAppearance(dialog, "塔式起重机安拆费换算", {350, 180});
                     }),
                 "left open");
    }

    void needsAnItemAndAJob() { verifyNeedsAnItemAndAJob<Form>(&m_sample.screen(), normItem()); }

    // The row name is the height that gets typed. The factor grows by 0.05 for each started 10 m
    // above 45: 55 is one step (1.05), 55.01 is two (1.1) and 100 is six (1.3).
    void converts_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << "Crane 2000";
        QTest::newRow("0.5") << "Crane 2000";
        QTest::newRow("45") << "Crane 2000";
        QTest::newRow("45.1") << "Crane（实际塔高：45.1m 子目*1.05） 2100";
        QTest::newRow("55") << "Crane（实际塔高：55m 子目*1.05） 2100";
        QTest::newRow("55.01") << "Crane（实际塔高：55.01m 子目*1.1） 2200";
        QTest::newRow("100") << "Crane（实际塔高：100m 子目*1.3） 2600";
    }

    void converts()
    {
        const QString height = QTest::currentDataTag();
        const MBTRecord item = normItem();
        QCOMPARE(run(item, acceptHeight(height)), "closed");
        QTEST(state(item), "expected");
        // Up to 45 m the dialog still closes and logs, but no conversion reaches the host.
        QCOMPARE(int(journal().conversions.size()), height.toDouble() > 45 ? 1 : 0);
        // The row name goes into the JSON unquoted, so a new row must spell its height just as the
        // log prints the number.
        QCOMPARE(logLines(), logged(R"({"TowerHight":)" + height + '}'));
    }

    // The one test that runs the shell's real event loop.
    void enterConfirmsAndRecordsTheConversion()
    {
        // This test calls showForm itself instead of going through run, so it empties the journal
        // first.
        journal() = {};
        // The timer has to be set before showForm, which blocks in its modal loop. It fires inside
        // that loop, when the shell is the active modal widget.
        QTimer::singleShot(0, this, [] {
            QWidget& shell = *QApplication::activeModalWidget();
            type(shell, "60");
            QTest::keyClick(shell.focusWidget(), Qt::Key_Return);
        });
        Form::showForm(nullptr, &m_sample.screen(), normItem());

        const QString remark = "（实际塔高：60m 子目*1.1）";
        // 60 m lies 15 m above 45, which makes two started steps and the factor 1.1.
        QCOMPARE(journal().conversions, std::vector<QJsonArray>(1, {100, "*1.1", remark, remark, true, "", false, ""}));
    }

    void okNeedsAFiniteNumber()
    {
        // Characters such as "-", "x" and "e" are dropped while typing, and nothing but a lone 0
        // stays of "007". A full-width zero stays in the text but disables OK. 400 nines exceed
        // the range of a double.
        const std::tuple<QString, QString, bool> cases[] = {
            {"", "", false},    {"60", "60", true},    {"-x,6e0", "60", true},
            {"007", "0", true}, {"6０", "6０", false}, {QString(400, '9'), QString(400, '9'), false},
        };
        for (const auto& [keys, text, enabled] : cases) {
            // The init captures copy the loop's structured bindings, which a lambda cannot capture
            // by name before C++20.
            run(normItem(), [keys = keys, text = text, enabled = enabled](TRVDialog& dialog) {
                type(dialog, keys);
                QCOMPARE(edit(dialog).text(), text);
                QCOMPARE(dialog.okButton()->isEnabled(), enabled);
                edit(dialog).selectAll();
                QTest::keyClick(&edit(dialog), Qt::Key_Backspace);
                QVERIFY(!dialog.okButton()->isEnabled());
            });
        }
    }

    void anUnusableHeightCountsAsZero()
    {
        for (const auto& [height, details] : {std::pair(QString(400, '9'), R"({"TowerHight":0})"), {"", "{}"}}) {
            const MBTRecord item = normItem();
            run(item, [height = height](TRVDialog& dialog) {
                type(dialog, height);
                // OK is disabled for both texts, so a click could not get here; accept is called
                // directly.
                dialog.accept();
            });
            QCOMPARE(state(item), "Crane 2000");
            QCOMPARE(logLines(), logged(details));
        }
    }

    void aRefusedConversionIsLoggedButNotRecorded()
    {
        // The item is locked, otherwise 60 m would give 2200.
        const MBTRecord item = normItem(true);
        QCOMPARE(run(item, acceptHeight("60")), "closed");
        QCOMPARE(state(item), "Crane 2000");
        QVERIFY(journal().conversions.empty());
        QCOMPARE(logLines(), logged(R"({"TowerHight":60})"));
    }

    void cancelChangesNothing()
    {
        for (const auto& [name, cancel] : waysToCancel) {
            const MBTRecord item = normItem();
            const auto typeAndCancel = [cancel = cancel](TRVDialog& dialog) {
                type(dialog, "60");
                cancel(dialog);
            };
            // QVERIFY2 prints the way of cancelling that failed, which QCOMPARE would not show.
            QVERIFY2(run(item, typeAndCancel) == "closed", name);
            QVERIFY2(state(item) == "Crane 2000", name);
            QVERIFY2(journal().log.empty(), name);
        }
    }
};

QTEST_MAIN(TowerCraneTest)
#include "TowerCraneTest.moc"
