/*
 * Operates the main window like a user, with clicks in the frame tree and keys in the grid and the
 * spin box, and reads the amounts shown after each step. The steps in browse form a chain: each
 * starts from the frame, row and rate method that the one before left behind. They run from a
 * timer inside the window's own event loop, because run blocks until the window closes.
 */
#include "app/MainWindow.h"
#include "support/Support.h"
#include "widgets/GridView.h"

#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

namespace {

/// The amounts in each grid that the window shows, as "ROW / ROW": a summary grid, and then its detail grid.
QStringList shownAmounts(const QWidget& window)
{
    // Lets pending updates finish, so that the grids are read in their new state.
    QCoreApplication::processEvents();

    QStringList grids;
    for (const QTableView* view : window.findChildren<QTableView*>()) {
        QStringList rows;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < view->model()->columnCount(); ++col)
                cells << view->model()->index(row, col).data().toString();
            // Only cells that contain ".00" count as amounts, so "50000.00" becomes "50000" while
            // names and numbers such as "2" drop out. An amount with other decimals would be left
            // out too.
            rows << cells.filter(".00").join(' ').remove(".00");
        }
        // An empty text means a visible grid without amounts, as opposed to a hidden one.
        grids << (view->isVisible() ? rows.join(" / ") : "hidden");
    }
    return grids;
}

/// Of several frames with this title, the first is the budget-audit job's.
void clickFrame(const QWidget& window, const QString& title)
{
    const auto* tree = window.findChild<QTreeWidget*>();
    const QTreeWidgetItem* item = tree->findItems(title, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    QVERIFY(item);
    // Item views take mouse events on their viewport, and visualItemRect is in the viewport's
    // coordinates.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

void browse(const QWidget& window)
{
    // No grid has a current row yet, so each detail grid starts empty.
    const QString specialistWorks =
        "80000 87200 76000 82840 -4000 / 64000 69760 61500 67035 -2500 / 43500 47415 42000 45780 -1500";
    QCOMPARE(shownAmounts(window), QStringList({specialistWorks, ""}));

    clickFrame(window, "暂列金额");
    const QString fullCost =
        "50000 54500 45000 49050 -5000 / 32000 34880 28500 31065 -3500 / 12600 13734 12600 13734 0";
    QCOMPARE(shownAmounts(window), QStringList({fullCost, ""}));

    // The first Down makes row 0 current and the second moves on to row 1.
    for (const char* detail : {"50000 54500 / 45000 49050", "32000 34880 / 28500 31065"}) {
        QTest::keyClick(window.findChild<QTableView*>(), Qt::Key_Down);
        QCOMPARE(shownAmounts(window), QStringList({fullCost, detail}));
    }

    // Rate method 1 has no tax-inclusive columns, and the current row stays.
    QTest::keyClick(window.findChild<QSpinBox*>(), Qt::Key_Down);
    // Rows lose their second and fourth figures, 54500 and 49050 in the first one, and the detail
    // grid still shows the second item.
    QCOMPARE(shownAmounts(window),
             QStringList({"50000 45000 -5000 / 32000 28500 -3500 / 12600 12600 0", "32000 / 28500"}));

    QTest::keyClick(window.findChild<QSpinBox*>(), Qt::Key_Up);
    QCOMPARE(shownAmounts(window), QStringList({fullCost, "32000 34880 / 28500 31065"}));
}

} // namespace

class WindowTest final : public QObject
{
    Q_OBJECT

    const LoadedPlugin m_plugin{useBuildFolder()};

private Q_SLOTS:
    void theGridsFollowTheFrameTheRowAndTheRateMethod()
    {
        useHostLook();
        Options options;
        options.noCurrentRow = true;
        MainWindow window(options, PMXJobFrameURLUtils::projectProvisionalResGridFrameURL(), m_plugin);

        bool browsed = false;
        // Queued before run, so it fires as soon as the event loop turns.
        QTimer::singleShot(0, &window, [&] {
            browse(window);
            browsed = true;
            window.close();
        });
        QCOMPARE(thrownBy([&] { window.run(); }), "");
        // Without this flag the test would pass even if the timer had never fired.
        QVERIFY(browsed);
    }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
