#include "app/FramePanel.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "grids/GridText.h"

#include <QJsonDocument>

using namespace standin;

namespace {

void listExtensions(const Options& options, const LoadedPlugin& plugin)
{
    for (const QString& name : options.screen ? QStringList(*options.screen) : sampleScreenNames())
        printLines(openScreen(name, options, plugin)->registrations());
}

/// Without the option: the screen's provisional amounts, or else its first frame.
QString chosenFrame(const Options& options, Screen& screen)
{
    QStringList ids;
    for (const Frame& frame : screen.frames())
        ids << frame.id;

    const QString id = options.frame.value_or(ids.filter("::provisionalAmountGridFrameURL").value(0, ids.first()));
    requireOneOf("frame", id, ids);
    return id;
}

QStringList callsText(const Frame& frame)
{
    QStringList lines;
    if (frame.grid) {
        for (const LayoutCall& entry : frame.grid->setting().calls)
            lines << QJsonDocument(entry.call).toJson(QJsonDocument::Compact);
    }
    return lines;
}

void showScreens(const Options& options, const LoadedPlugin& plugin)
{
    if (options.list) {
        listExtensions(options, plugin);
        return;
    }

    const std::unique_ptr<SampleScreen> sample = openScreen(options.screenName(), options, plugin);
    Screen& screen = sample->screen();
    Frame& frame = screen.show(chosenFrame(options, screen));

    // Made in every case: it reads each cell, and so finds broken data before anything is drawn.
    const QStringList text = frame.grid ? gridText(*frame.grid) : controlsText(screen, frame);

    if (hasDisplay()) {
        MainWindow(options, frame.id, plugin).run();
        return;
    }
    if (options.calls)
        printLines(callsText(frame));
    if (options.print || (!options.calls && !options.png))
        printLines(text);
    if (options.png) {
        FramePanel panel(screen, frame);
        panel.resize(panel.sizeHint());
        savePicture(panel, *options.png);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return runProgram(argc, argv, showScreens);
}
