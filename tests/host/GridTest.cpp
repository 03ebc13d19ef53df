/*
 * Checks the grid that the other tests rely on: its layout calls, the link between a summary grid
 * and its detail grid, and the two-level title header. The tests show a frame of the sample job
 * and compare the grid's text, or the pixel positions of its title cells and columns.
 */
#include "grids/GridText.h"
#include "support/Support.h"
#include "widgets/GridView.h"
#include "widgets/TitleHeader.h"

#include <QScrollBar>

class GridTest final : public QObject
{
    Q_OBJECT

    const LoadedPlugin m_plugin{useBuildFolder()};

private Q_SLOTS:
    void aCallOnAnAbsentColumnIsMarkedAndChangesNothing()
    {
        // All six calls miss their target: four name an absent column, one an absent title row,
        // and the last gives a column range that runs backwards.
        struct : ITRVGridFrameExtension
        {
            void customizeGridSetting(MBTGridSetting* setting) override
            {
                using Utils = PMXBaseGridSettingUtils;
                Utils::addColSetting(setting, "New", "True", "", {}, {}, {}, {}, "Absent", 0, {});
                Utils::moveCol(setting, "Name", "Absent");
                Utils::deleteColSetting(setting, "Absent");
                Utils::setColVisible(setting, "Absent", false);
                Utils::changeCaption(setting, "Name", "In an absent row", 1, true);
                Utils::combTitleCellHorizontal(setting, "Backwards", "Note", "Name");
            }
        } careless;

        // The sample is not opened with the plug-in, so the layout calls counted below come from
        // this extension alone.
        SampleScreen sample("ys-job");
        Grid& grid = *sample.screen().show(PMXJobFrameURLUtils::provisionalAmountGridFrameURL()).grid;
        const QStringList before = gridText(grid);
        grid.layOut(&careless);

        QCOMPARE(gridText(grid), before);
        // One recorded call for each call in the extension above; the number must change with
        // them.
        QCOMPARE(int(grid.setting().calls.size()), 6);
        for (const LayoutCall& call : grid.setting().calls)
            QVERIFY(call.missed);
    }

    void aDetailGridFollowsItsMasterRow()
    {
        OpenSample sample(m_plugin, "ys-job");
        Frame& master = sample.screen().show(PMXJobFrameURLUtils::provisionalAmountGridFrameURL());
        // Rows count from 0, so row 1 is the item with number 2, and the detail grid shows its two
        // sides.
        sample.screen().setCurrentRow(master, 1);
        QCOMPARE(gridText(*master.detail->grid),
                 QStringList({
                     "| 类别 | 序号 |   项目名称   | 暂定金额(元) | 含税暂定金额(元) | 单位 |",
                     "|------|------|--------------|--------------|------------------|------|",
                     "| 送审 |  2   | 材料价格风险 |     32000.00 |         34880.00 |  项  |",
                     "| 审定 |  2   | 材料价格风险 |     28500.00 |         31065.00 |  项  |",
                 }));
    }

    void aGroupStaysOverItsColumnsWhenResizedAndScrolled()
    {
        OpenSample sample(m_plugin, "ys-job");
        const Grid& grid = *sample.screen().show(PMXJobFrameURLUtils::provisionalAmountGridFrameURL()).grid;
        // This title cell spans columns 3 and 4.
        const TitleCell submitted = grid.setting().titleCells().at(3);
        QCOMPARE(submitted.text, c_sCaption_SS);

        GridView view(grid);
        view.resize(500, 200);
        view.show();
        // Column 1 lies before the group and shifts it, while column 4 lies inside and widens it.
        view.setColumnWidth(1, 60);
        view.setColumnWidth(4, 250);
        view.horizontalScrollBar()->setValue(120);
        QCOMPARE(view.columnViewportPosition(0), -120);

        const QRect group = view.title().cellRect(submitted);
        QCOMPARE(group.left(), view.visualRect(view.model()->index(0, 3)).left());
        // QRect::right() is the last pixel inside the rectangle, so one more gives the left edge
        // of column 5.
        QCOMPARE(group.right() + 1, view.visualRect(view.model()->index(0, 5)).left());
        QCOMPARE(view.title().height(), 2 * group.height());
    }
};

QTEST_MAIN(GridTest)
#include "GridTest.moc"
