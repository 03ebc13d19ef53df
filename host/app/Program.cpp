#include "app/Program.h"

#include "widgets/GridView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QWidget>

#include <iostream>

using namespace standin;

namespace {

class UsageError : public TRVException
{
public:
    using TRVException::TRVException;
};

const QList<QCommandLineOption> knownOptions = {
    {"list", "List the registered extensions: SCREEN FRAME CLASS."},
    {"screen", "The screen; ys-job by default.", "NAME"},
    {"frame", "The frame, as --list names it.", "ID"},
    {"rate-method", "The job's rate method; 2 (full cost) by default.", "N"},
    {"no-current-row", "No grid has a current record."},
    {"print", "Print the grid as text."},
    {"calls", "Print the layout calls that the host received for the grid."},
    {"png", "Save a picture of the grid or dialog.", "FILE"},
    {"dialog", "Open large-equipment-fee or tower-crane on the frame's current norm item.", "NAME"},
    {"help", "Show this help."},
};

[[noreturn]] void refuseOptions(const QString& complaint)
{
    QStringList names;
    for (const QCommandLineOption& option : knownOptions)
        names << QString("--%1 %2").arg(option.names().first(), option.valueName()).trimmed();
    throw UsageError(QString("%1 Valid options: %2").arg(complaint, names.join(", ")));
}

Options readOptions(QCommandLineParser& parser, const QStringList& arguments)
{
    if (!parser.parse(arguments))
        refuseOptions(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        refuseOptions(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    const auto valueOf = [&](const QString& name) {
        return parser.isSet(name) ? std::optional(parser.value(name)) : std::nullopt;
    };
    Options options;
    options.screen = valueOf("screen");
    options.frame = valueOf("frame");
    options.png = valueOf("png");
    options.dialog = valueOf("dialog");
    options.noCurrentRow = parser.isSet("no-current-row");
    options.list = parser.isSet("list");
    options.print = parser.isSet("print");
    options.calls = parser.isSet("calls");

    if (const std::optional<QString> method = valueOf("rate-method")) {
        bool isNumber = false;
        options.rateMethod = method->toInt(&isNumber);
        if (!isNumber)
            refuseOptions(QString("The rate method '%1' is no whole number.").arg(*method));
    }
    requireOneOf("screen", options.screenName(), sampleScreenNames());
    return options;
}

/// The Qt platforms to try, in order, for a window or a dialog.
const char* desktopPlatforms()
{
#ifdef Q_OS_WIN
    return "windows";
#else
    return qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb;offscreen";
#endif
}

void choosePlatform(const Options& options)
{
    if (options.list || options.print || options.calls || options.png)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", desktopPlatforms());
}

/// Drops two warnings that Qt gives on any machine without a desktop.
void logMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.contains("XDG_RUNTIME_DIR") && !message.contains("propagateSizeHints"))
        std::cerr << message.toStdString() << '\n';
}

int report(const std::exception& error, int exitCode)
{
    std::cerr << "run: " << QString(error.what()).simplified().toStdString() << '\n';
    return exitCode;
}

} // namespace

int runProgram(int argc, char** argv, const std::function<void(const Options&, const LoadedPlugin&)>& body)
try {
    qInstallMessageHandler(logMessage);

    // The options decide Qt's platform, so they are read before there is an application.
    QCommandLineParser parser;
    parser.setApplicationDescription("Shows what the Qelvar plug-in does to a sample project.");
    parser.addOptions(knownOptions);
    const Options options = readOptions(parser, QStringList(argv, argv + argc));
    choosePlatform(options);

    int programNameOnly = 1;
    const QApplication application(programNameOnly, argv);
    if (parser.isSet("help")) {
        std::cout << parser.helpText().replace(argv[0], "scripts/run").toStdString();
        return 0;
    }

    useHostLook();
    const LoadedPlugin plugin(useBuildFolder());
    body(options, plugin);
    return 0;
} catch (const UsageError& error) {
    return report(error, 2);
} catch (const std::exception& error) {
    return report(error, 1);
}

void requireOneOf(const QString& what, const QString& value, const QStringList& valid)
{
    if (!valid.contains(value))
        throw UsageError(QString("Unknown %1 '%2'. Valid ones: %3").arg(what, value, valid.join(", ")));
}

std::unique_ptr<SampleScreen> openScreen(const QString& name, const Options& options, const LoadedPlugin& plugin)
{
    auto sample = std::make_unique<SampleScreen>(name);
    sample->setRateMethod(options.rateMethod);
    if (options.noCurrentRow)
        sample->clearCurrentRows();
    sample->open(plugin);
    return sample;
}

bool hasDisplay()
{
    return QGuiApplication::platformName() != "offscreen";
}

void printLines(const QStringList& lines)
{
    for (const QString& line : lines)
        std::cout << line.toStdString() << '\n';
}

void savePicture(QWidget& widget, const QString& path)
{
    if (!widget.grab().save(path, "PNG"))
        throw HostError("cannot write " + path);
}
