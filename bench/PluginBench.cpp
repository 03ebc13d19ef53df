#include "common/Installation.h"
#include "loader/Sample.h"
#include "widgets/GridView.h"

#include <HostFrameURLs.h>
#include <HostNames.h>

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace standin;

namespace {

constexpr int cellCount = 200;

QString libraryPath;

/// The bid cost-analysis grid with 200 cells, whose rows stand for nodes from all over a bid of the given size.
class CostAnalysis
{
public:
    explicit CostAnalysis(int nodeCount)
    {
        const QString frameId = PMXBidFrameURLUtils::bidCostAnalysisGridFrameURL();
        const int rowCount = cellCount / int(m_sample.screen().frame(frameId).grid->baseLayout().columns.size());

        std::vector<std::vector<QVariant>> nodes;
        std::vector<std::vector<QVariant>> rows;
        for (int id = 0; id < nodeCount; ++id) {
            const double submitted = 4'320'000.0 + id;
            const double audited = 4'165'000.0 + id;
            nodes.push_back({id, 2400.0, 2380.0, submitted, audited});
            if (id % (nodeCount / rowCount) == 0)
                rows.push_back({0, id, "1号楼 土建工程", submitted, audited, audited - submitted});
        }
        const MBTModel& model = m_sample.project().model;
        putTable(model, makeTable(ptnBidNode, {"ID", pfn_SS_FloorArea, pfnFloorArea, pfn_SS_Amount, pfnAmount}, nodes));
        putTable(model,
                 makeTable(ptnBidCost, {pfnRowKind, pfnBidCostID, pfnDescription, pfn_SS_Amount, pfnAmount, "Change"},
                           rows));

        m_sample.open(m_plugin);
        m_grid = &*m_sample.screen().show(frameId).grid;
        if (m_grid->rowCount() * columnCount() != cellCount)
            throw HostError("the grid no longer has 200 cells");
    }

    Grid& grid() const { return *m_grid; }
    int columnCount() const { return int(m_grid->setting().columns.size()); }

private:
    const LoadedPlugin m_plugin{libraryPath};
    SampleScreen m_sample{"ys-bid-sum"};
    Grid* m_grid = nullptr;
};

/// The same grid without a handler: each cell's value is stored in a field of its own.
std::unique_ptr<Grid> servedByHost(const Grid& computed)
{
    GridSetting layout = computed.setting();
    QStringList fields;
    for (Column& column : layout.columns) {
        column.fieldOfTable = {{ptnBidCost, column.id}};
        fields << column.id;
    }

    std::vector<std::vector<QVariant>> rows(computed.rowCount());
    for (int row = 0; row < computed.rowCount(); ++row) {
        for (int col = 0; col < fields.size(); ++col)
            rows[row].push_back(computed.cellValue(row, col));
    }

    auto grid = std::make_unique<Grid>(layout);
    grid->setViews({makeTable(ptnBidCost, fields, rows).createView({}, nullptr)});
    return grid;
}

void repaint(benchmark::State& state, bool byPlugin)
{
    const CostAnalysis analysis(100);
    const std::unique_ptr<Grid> stored = servedByHost(analysis.grid());

    GridView view(byPlugin ? analysis.grid() : *stored);
    view.resize(view.sizeHint());
    view.show();
    QApplication::processEvents();

    // The viewport alone: the cells, without the title and the frame.
    QImage picture(view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state)
        view.viewport()->render(&picture);
}

void cellQuery(benchmark::State& state)
{
    const CostAnalysis analysis(int(state.range(0)));
    Grid& grid = analysis.grid();
    TRVGridEventHandler& handler = *grid.eventHandler().handlers().at(0);

    for (auto _ : state) {
        for (int row = 0; row < grid.rowCount(); ++row) {
            for (int col = 0; col < analysis.columnCount(); ++col) {
                QVariant value;
                bool handled = false;
                handler.onQueryCellValue(nullptr, col, {}, grid.record(row), value, handled);
                benchmark::DoNotOptimize(value);
            }
        }
    }
}

void loadOpenUnload(benchmark::State& state)
{
    SampleScreen sample("ys-job");
    for (auto _ : state) {
        const PluginLibrary library(libraryPath);
        const auto services = library.serviceFacade(installPath());
        const auto screens = library.uiFacade(installPath());
        const std::unique_ptr<ITRVUIPlugin> plugin(screens->createUIPlugin(&sample.screen()));
    }
}

BENCHMARK_CAPTURE(repaint, host, false)->Name("Repaint/host");
BENCHMARK_CAPTURE(repaint, plugin, true)->Name("Repaint/plugin");
BENCHMARK(cellQuery)->Name("CellQuery")->Arg(100)->Arg(100'000);
BENCHMARK(loadOpenUnload)->Name("LoadOpenUnload");

} // namespace

int main(int argc, char** argv)
{
    benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    useHostLook();
    libraryPath = useBuildFolder();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
