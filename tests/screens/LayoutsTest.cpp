/*
 * Checks the column layouts that the plug-in gives to the grids of the sample screens. The helpers
 * turn a grid into short text: title() and label() render the visible columns with their changes,
 * amounts() gives the figures of one row, and missedOperations() lists the layout calls that
 * missed. Four row builders feed layout(), which opens a screen once and shows the frame under the
 * full-cost method and then under two others. The remaining tests cover what that table leaves
 * out, such as a master grid without a current row, further detail lines and fixed columns.
 */
#include "support/Support.h"

namespace {

/// A visible column's caption. What the plug-in has changed follows it: ":WIDTH", and ">" or "^" for right or centre.
QString label(const Grid& grid, int position)
{
    // The position counts visible columns only, so it has to be mapped to an index into all
    // columns first.
    const Column& column = grid.setting().columns[grid.setting().visibleColumns()[position]];
    const int baseIndex = grid.baseLayout().indexOf(column.id);
    // A column that is not in the base layout is compared with a default Column, so its width and
    // alignment appear only where they differ from the defaults.
    const Column base = baseIndex < 0 ? Column() : grid.baseLayout().columns[baseIndex];

    QString text = column.title.back().text;
    if (column.width != base.width)
        text += ':' + QString::number(column.width);
    // The alignment value is the index into this string: 2 gives ">" and 3 gives "^".
    if (column.alignment != base.alignment)
        text += "=<>^"[int(column.alignment)];
    return text;
}

/// The title as an auditor reads it, such as "序号 送审[金额:60 含税金额>]".
QString title(const Grid& grid)
{
    const GridSetting& setting = grid.setting();
    // Other row counts give a text that no expected title matches, so the comparison fails and
    // names the count.
    if (setting.titleRows != 1 && setting.titleRows != 2)
        return QString("%1 title rows").arg(setting.titleRows);

    QStringList words;
    for (const TitleCell& cell : setting.titleCells()) {
        // Only the top row is walked, because a group's lower captions come from label(). Stopping
        // at the first lower cell relies on the cells being listed row by row.
        if (cell.row != 0)
            break;
        QStringList labels;
        for (int offset = 0; offset < cell.columnSpan; ++offset)
            labels << label(grid, cell.column + offset);
        // A cell as tall as the whole title is a plain column and prints its label. A shorter one
        // is a group: in a two-row title, a cell "送审" of height 1 over two columns gives "送审[金额:60
        // 含税金额>]". In a one-row title every top cell is full height, so no brackets appear.
        words << (cell.rowSpan == setting.titleRows ? labels.join(' ') : cell.text + '[' + labels.join(' ') + ']');
    }
    return words.join(' ');
}

/// The amounts of one row from left to right. They show that each column reads the right field.
QString amounts(const Grid& grid, int row)
{
    QStringList cells;
    for (const int col : grid.setting().visibleColumns()) {
        // Columns without a number format are skipped, so a row can give fewer figures than the
        // title has numeric captions. Dropping ".00" shortens "50000.00" to "50000" and leaves
        // "5177.50" alone.
        if (!grid.setting().columns[col].numberFormat.isEmpty())
            cells << grid.cellText(row, col).remove(".00");
    }
    return cells.join(' ');
}

// Names the operations, in call order, that the grid recorded as missed. An empty list means that
// each call found what it was meant to change.
QStringList missedOperations(const Grid& grid)
{
    QStringList operations;
    for (const LayoutCall& entry : grid.setting().calls) {
        if (entry.missed)
            operations << entry.call.first().toString();
    }
    return operations;
}

/// Stands for a layout in which the host receives no call at all.
const char* const untouched = "untouched";

// The grid counts as untouched only if it recorded no call. A call that changes nothing visible
// still leads to a comparison of the full title. A failed QCOMPARE returns from this helper only,
// so the caller goes on with its next check.
void compareTitle(const Grid& grid, const QString& expected)
{
    QCOMPARE(grid.setting().calls.empty() ? untouched : title(grid), expected);
}

using Job = PMXJobFrameURLUtils;
using Settlement = VTEJobFrameURLUtils;
using Audit = RKAJobFrameURLUtils;

} // namespace

class LayoutsTest final : public QObject
{
    Q_OBJECT

    const LoadedPlugin m_plugin{useBuildFolder()};

    /// Under the full-cost method, the title and the first row's amounts; under another method, the title.
    static void row(const char* screen, const QString& frame, const QString& fullCost, const QString& firstRow,
                    const QString& otherMethod = untouched)
    {
        // The values must follow the column order that layout_data() declares. Screen and frame
        // together form the tag, so a pair may appear once only if tags are to stay distinct.
        QTest::addRow("%s %s", screen, qPrintable(frame)) << screen << frame << fullCost << firstRow << otherMethod;
    }

    static void budgetAuditRows()
    {
        // The taxed figures in these samples are 1.09 times the untaxed ones, as in 50000 and
        // 54500. The change is taken from the untaxed pair: 45000 - 50000 = -5000, where the taxed
        // pair would give -5450. A column that reads the wrong field therefore shows.
        row("ys-job", Job::provisionalAmountGridFrameURL(),
            "序号 项目名称 单位 送审[送审金额(元):100 含税暂定金额(元):120] 审定[审定金额(元):100 含税暂定金额(元):120] 增减金额 备注",
            "50000 54500 45000 49050 -5000", "序号 项目名称 单位 送审金额(元) 审定金额(元) 增减金额 备注");
        row("ys-job", Audit::RKAYSProvisionalAmountDetailGridFrameURL(),
            "类别 序号 项目名称 暂定金额(元) 含税暂定金额(元):120 单位", "50000 54500",
            "类别 序号 项目名称 暂定金额(元) 单位");
        row("ys-job", Job::projectProvisionalResGridFrameURL(),
            "序号 项目名称 工程内容 送审[金额:60 含税金额>] 审定[金额:60 含税金额] 增减金额",
            "80000 87200 76000 82840 -4000");
        row("ys-job", Audit::RKAYSProjProResDetailGridFrameURL(), "类别 序号 项目名称 暂估金额 含税金额> 工程内容",
            "80000 87200");
        // Each group has four columns but gives three figures, because the rate column has no
        // number format and amounts() skips it.
        row("ys-job", Job::overallServiceCostGridFrameURL(),
            "序号 项目名称 送审[项目价值 费率(%) 金额:60 含税金额>] 审定[项目价值 费率(%) 金额:60 含税金额] 增减金额",
            "200000 6000 6540 190000 4750 5177.50 -1250");
        row("ys-job", Audit::RKAOverallServiceCostDetailGridFrameURL(),
            "类别 项目名称 项目价值 服务费 含税金额> 费率(%)", "200000 6000 6540");
        row("ys-job", Job::VisaAndCompensationSummaryGridFrameURL(),
            "序号 项目名称 单位 送审[工程量 单价 合价 含税合价:80>] 审定[工程量 单价 合价 含税合价:80] 增减金额",
            "350 7000 7630 300 5400 5886 -1600");
        row("ys-job", Audit::RKAVisaAndCompensationSummaryDetailGridFrameURL(),
            "类别 项目名称 单位 工程量 单价 合价 含税合价> 依据", "350 7000 7630");

        // These two grids expect the same title under each method. Passing it as the last argument
        // matters, since the default would demand that no call is made.
        const QString materials = "关联 序号 材料号 类别 名称 单位 工程量 暂定价";
        const QString resources = "类别 编码 名称 单位 预算价 市场价";
        row("ys-job", Job::provisionalMaterialGridFrameURL(), materials, "3950", materials);
        row("ys-job", Audit::RKAResSumAuditingDetailGridFrameURL(), resources, "3800 3972.30", resources);

        // The two titles differ in the place of "暂估": after the name for sub-items, just before
        // the total price for measures.
        const QString subItems = "流水码:50 编码 项目名称 暂估 单位 工程量 综合单价 分包 综合合价";
        const QString measures = "流水码:50 编码 项目名称 单位 工程量 综合单价 分包 暂估 综合合价";
        for (const char* screen : {"ys-job", "jshtw-job"}) {
            row(screen, Job::bqGridFrameURL(), subItems, "67120 67120", subItems);
            row(screen, Job::measureGridFrameURL(), measures, "63000 63000", measures);
        }
    }

    static void withinContractRows()
    {
        // The marker %1 stands for the alignment of the submitted taxed amount, the one point in
        // which the two grids that share this text differ: arg(">") expects right alignment there
        // and arg("") expects none.
        const QString threeGroups =
            "合同[金额:60 含税金额:80] 送审结算[金额:60 含税金额:80%1] 审定结算[金额:60 含税金额:80] 增减金额";
        row("jshtn-job", Settlement::provisionalAmountGridFrameURL(), "序号 项目名称 单位 " + threeGroups.arg(""),
            "48000 52320 50000 54500 45000 49050 -5000");
        // The first detail line holds the contract figures, 48000 and 52320, which are also the
        // first pair in the summary row above. eachDetailLineReadsItsOwnTable() covers the two
        // lines after it.
        row("jshtn-job", Audit::RKAJSProvisionalAmountDetailGridFrameURL(),
            "类别 序号 项目名称 金额:80 含税金额:80 单位", "48000 52320");
        row("jshtn-job", Settlement::projectProvisionalResGridFrameURL(),
            "序号 项目名称 工程内容 " + threeGroups.arg(">"), "78000 85020 80000 87200 76000 82840 -4000");
        row("jshtn-job", Audit::RKAJSProjProResDetailGridFrameURL(), "类别 项目名称 暂估金额:80 含税金额:80 工程内容",
            "78000 85020");
        row("jshtn-job", Settlement::overallServiceCostGridFrameURL(),
            "序号 项目名称 合同[金额:80 含税金额] 送审结算[项目价值 费率(%) 服务费 含税金额>] 审定结算[项目价值 费率(%) 服务费 含税金额] 增减金额",
            "5400 5886 200000 6000 6540 190000 4750 5177.50 -1250");
        row("jshtn-job", Audit::RKAOverallServiceCostDetailGridFrameURL(),
            "类别 项目名称 项目价值 服务费 含税金额> 费率(%)", "180000 5400 5886");
    }

    static void outsideContractRows()
    {
        // These rows use the same frame URLs as the budget audit but expect settlement captions,
        // so the layout has to depend on the screen and not on the frame alone.
        row("jshtw-job", Job::provisionalAmountGridFrameURL(),
            "序号 项目名称 单位 送审[结算金额 含税结算金额:120] 审定[结算金额 含税结算金额:120] 增减金额",
            "50000 54500 45000 49050 -5000");
        row("jshtw-job", Audit::RKAJSProvisionalAmountDetailGridFrameURL(),
            "类别 序号 项目名称 暂定金额 含税结算金额:120 单位", "50000 54500");
        row("jshtw-job", Job::projectProvisionalResGridFrameURL(),
            "序号 项目名称 工程内容 送审[结算金额 含税结算金额:120>] 审定[结算金额 含税结算金额:120] 增减金额",
            "80000 87200 76000 82840 -4000");
        row("jshtw-job", Audit::RKAJSProjProResDetailGridFrameURL(), "类别 项目名称 暂估金额 含税结算金额:120 工程内容",
            "80000 87200");
        row("jshtw-job", Job::overallServiceCostGridFrameURL(),
            "序号 项目名称 送审[项目价值 费率(%) 服务费 结算含税金额>] 审定[项目价值 费率(%) 服务费 结算含税金额] 增减金额",
            "200000 6000 6540 190000 4750 5177.50 -1250");
        row("jshtw-job", Audit::RKAOverallServiceCostDetailGridFrameURL(),
            "类别 项目名称 项目价值 服务费 含税结算金额:110> 费率(%)", "200000 6000 6540");
        row("jshtw-job", Job::VisaAndCompensationSummaryGridFrameURL(),
            "序号 项目名称 单位 送审[工程量 单价 合价 含税结算合价>] 审定[工程量 单价 合价 含税结算合价] 增减金额",
            "350 7000 7630 300 5400 5886 -1600");
        row("jshtw-job", Audit::RKAVisaAndCompensationSummaryDetailGridFrameURL(),
            "类别 项目名称 单位 工程量 单价 合价 含税结算合价:110> 依据", "350 7000 7630");
    }

    static void compareRows()
    {
        // Builds a title whose two sides share their columns; only the submitted number column can
        // differ. With "单位 暂定金额" and "序号^" it gives "送审[序号^ 项目名称 单位 暂定金额] 审定[序号 项目名称 单位 暂定金额]
        // 不含税增减".
        const auto sides = [](const QString& columns, const QString& submittedNumber = "序号") {
            return QString("送审[%1 项目名称 %2] 审定[序号 项目名称 %2] 不含税增减").arg(submittedNumber, columns);
        };

        // Each side shows its taxed amount, yet the change stays untaxed: -5000 and not 49050 -
        // 54500 = -5450.
        const QString provisional = "54500 49050 -5000";
        row("compare-ys-job", Job::provisionalAmountGridFrameURL(), sides("单位 含税暂定金额(元):120"), provisional,
            sides("单位 暂定金额(元)", "序号^"));
        row("compare-jshtn-job", Settlement::provisionalAmountGridFrameURL(), sides("单位 含税结算金额:120", "序号^"),
            provisional, sides("单位 暂定金额", "序号^"));
        row("compare-jshtw-job", Job::provisionalAmountGridFrameURL(), sides("单位 含税结算金额:120"), provisional,
            sides("单位 暂定金额", "序号^"));

        // From here on the rows leave out the last argument, so under another method these
        // comparison grids must receive no call.
        const QString specialist = "87200 82840 -4000";
        row("compare-ys-job", Job::projectProvisionalResGridFrameURL(), sides("工程内容 含税金额"), specialist);
        row("compare-jshtn-job", Settlement::projectProvisionalResGridFrameURL(), sides("工程内容 含税结算金额:120"),
            specialist);
        row("compare-jshtw-job", Job::projectProvisionalResGridFrameURL(), sides("工程内容 含税结算金额:120"),
            specialist);

        const QString service = "200000 6540 190000 5177.50 -1250";
        row("compare-ys-job", Job::overallServiceCostGridFrameURL(), sides("项目价值 费率(%) 含税金额"), service);
        row("compare-jshtn-job", Settlement::overallServiceCostGridFrameURL(), sides("项目价值 费率(%) 含税结算金额"),
            service);
        row("compare-jshtw-job", Job::overallServiceCostGridFrameURL(), sides("项目价值 费率(%) 含税结算金额"),
            service);

        const QString visas = "350 7630 300 5886 -1600";
        row("compare-ys-job", Job::VisaAndCompensationSummaryGridFrameURL(), sides("工程量 单价 含税合价 依据"), visas);
        row("compare-jshtw-job", Job::VisaAndCompensationSummaryGridFrameURL(), sides("数量:60 综合单价:60 含税合价"),
            visas);
    }

private Q_SLOTS:
    void layout_data()
    {
        // The order must match the values that row() streams in.
        for (const char* column : {"screen", "frame", "fullCost", "firstRow", "otherMethod"})
            QTest::addColumn<QString>(column);
        budgetAuditRows();
        withinContractRows();
        outsideContractRows();
        compareRows();
    }

    // One open screen serves both methods, so a rate method that was kept would show.
    void layout()
    {
        QFETCH(QString, screen);
        QFETCH(QString, frame);
        QFETCH(QString, fullCost);
        QFETCH(QString, firstRow);
        QFETCH(QString, otherMethod);

        OpenSample sample(m_plugin, screen);
        // The reference is kept for the whole test, so later checks read the same grid after it
        // has been laid out again.
        const Grid& grid = *sample.screen().show(frame).grid;
        compareTitle(grid, fullCost);
        // The figures are checked under the full-cost method only; the other methods are checked
        // by title and missed calls.
        QCOMPARE(amounts(grid, 0), firstRow);
        QCOMPARE(missedOperations(grid), QStringList());

        // The sample opens under the full-cost method, which is method 2, so these are the other
        // ones.
        for (const int method : {1, 3}) {
            sample.setRateMethod(method);
            sample.screen().show(frame);
            // Where the row expects an untouched grid, this holds only if the calls recorded by
            // the first show are gone by now.
            compareTitle(grid, otherMethod);
            QCOMPARE(missedOperations(grid), QStringList());
        }
    }

    void aDetailGridWithoutAMasterGetsNoColumn()
    {
        // The width of the column that was not added is set all the same, and so misses.
        const QStringList width = {"setColWidth"};
        // Two outcomes occur without a current master row. Either the plug-in makes no call at
        // all, or its other changes stay, the taxed column is absent and one width call misses.
        const std::tuple<QString, QString, QString, QStringList> cases[] = {
            {"ys-job", Audit::RKAYSProvisionalAmountDetailGridFrameURL(), "类别 序号 项目名称 暂定金额(元) 单位",
             width},
            {"ys-job", Audit::RKAYSProjProResDetailGridFrameURL(), untouched, {}},
            {"ys-job", Audit::RKAOverallServiceCostDetailGridFrameURL(), untouched, {}},
            {"ys-job", Audit::RKAVisaAndCompensationSummaryDetailGridFrameURL(), untouched, {}},
            {"jshtn-job", Audit::RKAJSProvisionalAmountDetailGridFrameURL(), "类别 序号 项目名称 金额:80 单位", width},
            {"jshtn-job", Audit::RKAJSProjProResDetailGridFrameURL(), "类别 项目名称 暂估金额:80 工程内容", width},
            {"jshtn-job", Audit::RKAOverallServiceCostDetailGridFrameURL(), untouched, {}},
            {"jshtw-job", Audit::RKAJSProvisionalAmountDetailGridFrameURL(), "类别 序号 项目名称 暂定金额 单位", width},
            {"jshtw-job", Audit::RKAJSProjProResDetailGridFrameURL(), "类别 项目名称 暂估金额 工程内容", width},
            {"jshtw-job", Audit::RKAOverallServiceCostDetailGridFrameURL(), "类别 项目名称 项目价值 服务费 费率(%)",
             width},
            {"jshtw-job", Audit::RKAVisaAndCompensationSummaryDetailGridFrameURL(),
             "类别 项目名称 单位 工程量 单价 合价 依据", width},
        };
        for (const auto& [screen, frameId, expected, missed] : cases) {
            // Only its own summary grid loses its current row, so asking another one would show.
            OpenSample sample(m_plugin, screen);
            const Frame& detail = sample.screen().show(frameId);
            // The detail frame is shown first, which lays it out while the master still has its
            // row. Row -1 then means no current row, and the detail grid has to be laid out again
            // without the extra column.
            sample.screen().setCurrentRow(*detail.master, -1);
            compareTitle(*detail.grid, expected);
            QCOMPARE(missedOperations(*detail.grid), missed);
        }
    }

    void eachDetailLineReadsItsOwnTable()
    {
        OpenSample withinContract(m_plugin, "jshtn-job");
        const Grid& three = *withinContract.screen().show(Audit::RKAJSProvisionalAmountDetailGridFrameURL()).grid;
        QCOMPARE(amounts(three, 1), "50000 54500");
        QCOMPARE(amounts(three, 2), "45000 49050");
    }

    void twoProvisionalAmountGridsFreeTheirFixedColumns()
    {
        // The first two cases differ only in the method, which shows that the full-cost method
        // alone brings the count from 2 to 0. The last case shows that the within-contract screen
        // keeps its 2 even then.
        const std::tuple<QString, QString, int, int> cases[] = {
            {"ys-job", Job::provisionalAmountGridFrameURL(), 2, 0},
            {"ys-job", Job::provisionalAmountGridFrameURL(), 1, 2},
            {"jshtw-job", Job::provisionalAmountGridFrameURL(), 2, 0},
            {"jshtn-job", Settlement::provisionalAmountGridFrameURL(), 2, 2},
        };
        for (const auto& [screen, frame, method, fixedColumns] : cases) {
            OpenSample sample(m_plugin, screen);
            // The method has to be set before the frame is shown, because showing it applies the
            // layout.
            sample.setRateMethod(method);
            QCOMPARE(sample.screen().show(frame).grid->setting().fixedEditCols, fixedColumns);
        }
    }

    void otherKindsOfProjectAndJobMoveNoColumn()
    {
        OpenSample sample(m_plugin, "ys-job");
        // Both kinds are changed before any frame is shown. The measure grid then keeps "暂估" right
        // after the name but still gets its width of 50, and the material grid, which is laid out
        // for the sample's own kinds, receives no call.
        sample.project().projectKind = 1;
        sample.project().jobKind = 2;
        compareTitle(*sample.screen().show(Job::measureGridFrameURL()).grid,
                     "流水码:50 编码 项目名称 暂估 单位 工程量 综合单价 分包 综合合价");
        compareTitle(*sample.screen().show(Job::provisionalMaterialGridFrameURL()).grid, untouched);
    }
};

QTEST_GUILESS_MAIN(LayoutsTest)
#include "LayoutsTest.moc"
