/*
 * Builds the sample screens from JSON files and opens them against a loaded plug-in. A static
 * table ties each screen name to a project kind and to factories for the service, the host plug-in
 * and the screen. Constructing a SampleScreen looks up that entry, creates the objects, fills the
 * project and then reads the tool bar and the frames; open later registers the services and opens
 * the screen. The installation path must be set beforehand, as useBuildFolder does, because the
 * sample files are looked up under it.
 */
#include "loader/Sample.h"

#include "common/Installation.h"
#include "common/JsonFile.h"
#include "services/ProjectPlugins.h"

#include <HostNames.h>

#include <QCoreApplication>
#include <QDir>

namespace standin {

namespace {

struct ProjectKind
{
    const char* name;
    std::unique_ptr<ProjectService> (*makeService)();
    std::unique_ptr<ITRVServicePlugin> (*makeHostPlugin)();
};

struct ScreenKind
{
    const char* name;
    // A reference, because several screens share one kind of project: ys-bid, ys-bid-sum and
    // ys-building-sum use budgetBid.
    const ProjectKind& project;
    std::unique_ptr<Screen> (*makeScreen)(ITRVService*);
};

// Gives a factory whose return type is the base pointer, so that its address fits the function
// pointers in ProjectKind.
template <class Base, class Concrete>
std::unique_ptr<Base> make()
{
    return std::make_unique<Concrete>();
}

template <class Service, class HostPlugin>
constexpr ProjectKind projectKind(const char* name)
{
    return {name, make<ProjectService, Service>, make<ITRVServicePlugin, HostPlugin>};
}

template <class Kind>
std::unique_ptr<Screen> screenOf(ITRVService* service)
{
    return std::make_unique<ScreenOf<Kind>>(service);
}

constexpr ProjectKind budgetJob = projectKind<JobService<IRKAYSJobService>, BudgetJobPlugin>("ys-job");
constexpr ProjectKind budgetBid = projectKind<BidService<IRKAYSBidService>, BidPlugin>("ys-bid");
constexpr ProjectKind withinContract = projectKind<JobService<IRKAJSHTNJobService>, SettlementJobPlugin>("jshtn-job");
constexpr ProjectKind outsideContract = projectKind<JobService<IRKAJSHTWJobService>, SettlementJobPlugin>("jshtw-job");
constexpr ProjectKind settlementBid = projectKind<BidService<IRKAJSBidService>, BidPlugin>("js-bid");

constexpr ScreenKind screenKinds[] = {
    {"ys-job", budgetJob, screenOf<IPMXJobUIService>},
    {"ys-bid", budgetBid, screenOf<IPMXBidUIService>},
    {"ys-bid-sum", budgetBid, screenOf<IPMXBidSumUIService>},
    {"ys-building-sum", budgetBid, screenOf<IPMXBuildingSumUIService>},
    {"jshtn-job", withinContract, screenOf<IPMXJobUIService>},
    {"jshtw-job", outsideContract, screenOf<IPMXJobUIService>},
    {"js-bid-sum", settlementBid, screenOf<IPMXBidSumUIService>},
    {"jshtn-building-sum", settlementBid, screenOf<IVTEHTNBuildingSumUIService>},
    {"jshtw-building-sum", settlementBid, screenOf<IVTEHTWBuildingSumUIService>},
    {"compare-ys-job", budgetJob, screenOf<IRKAJobCompareUIService>},
    {"compare-jshtn-job", withinContract, screenOf<IRKAJobCompareUIService>},
    {"compare-jshtw-job", outsideContract, screenOf<IRKAJobCompareUIService>},
};

const ScreenKind& screenKind(const QString& name)
{
    for (const ScreenKind& kind : screenKinds) {
        if (name == kind.name)
            return kind;
    }
    throw HostError("the sample has no screen " + name);
}

QString sampleFile(const QString& folder, const QString& name)
{
    // Nothing is put between the path and the folder, so installPath() has to end in a separator.
    return installPath() + folder + '/' + name + ".json";
}

/// Returns the path of the project's tables, for error messages.
QString readProject(const QString& name, Project& project)
{
    const JsonNode file = JsonNode::load(sampleFile("projects", name));
    const QString modelPath = sampleFile("models", file["model"].text());
    // The project file only names its model, which has a file of its own, so several projects can
    // name the same one.
    project.model = loadModel(modelPath);
    project.setOptions(file["options"].map());
    project.projectKind = file["projectKind"].integer();
    project.jobKind = file["jobKind"].integer();
    project.region = file["region"].text();
    project.subRegion = file["subRegion"].text();

    // Only a project with a bidNode gets its bid record here. The table is checked first so that
    // the error can name the model's file.
    if (file.has("bidNode")) {
        const MBTTable nodes = project.model.findTable(pdnBusinessDB, ptnBidNode);
        if (nodes.isEmpty())
            file.fail(QString("%1 has no table %2").arg(modelPath, ptnBidNode));
        project.bidRecord = nodes.findByID(file["bidNode"].integer());
    }
    return modelPath;
}

void readFrame(const JsonNode& node, Screen& screen)
{
    // Taken before the new frame is added, while the last frame is still the one before it. The
    // pointer is used after emplace_back, so the container must keep its elements in place as it
    // grows.
    Frame* master = screen.frames().empty() ? nullptr : &screen.frames().back();
    Frame& frame = screen.frames().emplace_back();
    frame.id = node["id"].text();
    frame.title = node["title"].text();
    frame.currentRow = node.integerOr("currentRow", 0);
    if (node.has("actions"))
        frame.actions = Actions(node["actions"].texts());
    if (node.has("layout"))
        frame.grid.emplace(GridSetting::load(sampleFile("layouts", node["layout"].text())));
    // A building of 3 gives the filter BuildingID=3, which Screen::layOut applies to a frame
    // without a master.
    if (node.has("building"))
        frame.filter = QString("BuildingID=%1").arg(node["building"].integer());

    // The link goes both ways: the detail takes its filter from the master's current record, and
    // the master has its detail laid out when its row is set. A detail must therefore come right
    // after its master in the file.
    if (node.flagOr("detail", false)) {
        if (!master || !master->grid || !frame.grid)
            node.fail(frame.id + " must be a grid that follows its summary grid");
        frame.master = master;
        master->detail = &frame;
    }
}

} // namespace

QString useBuildFolder()
{
    // For a program in build/bin the cleaned path is build, so the installation becomes
    // build/sample.
    const QString build = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..");
    setInstallPath(build + "/sample");
    return build + '/' + PLUGIN_PATH;
}

QStringList sampleScreenNames()
{
    QStringList names;
    for (const ScreenKind& kind : screenKinds)
        names << kind.name;
    return names;
}

SampleScreen::SampleScreen(const QString& name) : m_name(name)
{
    const ScreenKind& kind = screenKind(name);
    m_service = kind.project.makeService();
    m_hostPlugin = kind.project.makeHostPlugin();
    // The service must exist by now: the screen receives its raw pointer, and project() reaches
    // the project through it.
    m_screen = kind.makeScreen(m_service.get());
    // The project file goes by the project's name and the screen file by the screen's: ys-bid-sum
    // reads projects/ys-bid.json and screens/ys-bid-sum.json.
    const QString modelPath = readProject(kind.project.name, project());

    for (const JsonNode& group : JsonNode::load(sampleFile("screens", "tool-bar"))["groups"].items())
        m_screen->toolBar().addGroup(group["page"].text(), group["id"].text(), group["visible"].flag());

    const JsonNode file = JsonNode::load(sampleFile("screens", name));
    m_title = file["title"].text();
    for (const JsonNode& node : file["frames"].items()) {
        readFrame(node, *m_screen);
        const std::optional<Grid>& grid = m_screen->frames().back().grid;
        // A table that the model lacks is reported here with the layout's file name, before a grid
        // has to show it. A frame without a grid has no tables to check.
        for (const QString& table : grid ? grid->baseLayout().tables : QStringList()) {
            if (project().model.findTable(dbnBusinessDB, table).isEmpty())
                throw HostError(QString("%1 has no table %2, which %3 shows")
                                    .arg(modelPath, table, sampleFile("layouts", node["layout"].text())));
        }
    }
    if (m_screen->frames().empty())
        file.fail("the screen has no frames");
}

void SampleScreen::open(const LoadedPlugin& plugin)
{
    // The services are registered before the screen asks the plug-in for its extensions. Members
    // are destroyed in reverse order, so the screen goes before the registration, and the service
    // goes last of these.
    m_registration.emplace(*plugin.services, *m_service, m_hostPlugin.get());
    m_screen->open(*plugin.screens);
}

QStringList SampleScreen::registrations() const
{
    QStringList lines;
    // The plug-in is null before open, or when the facade creates none, and the list is then
    // empty.
    if (TRVUIPlugin* plugin = m_screen->plugin()) {
        for (const QString& frameId : plugin->registeredFrames())
            lines << QString("%1 %2 %3").arg(m_name, frameId, classOf(plugin->getFrameExtension(frameId)));
    }
    return lines;
}

void SampleScreen::setRateMethod(int method)
{
    project().setOption(pfnIsCompleteRate, method);
}

void SampleScreen::clearCurrentRows()
{
    // The row is only stored. Actions and a detail grid follow when show next passes it to
    // setCurrentRow.
    for (Frame& frame : m_screen->frames())
        frame.currentRow = -1;
}

} // namespace standin
