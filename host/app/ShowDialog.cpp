#include "app/Program.h"
#include "common/Journal.h"
#include "dialogs/LargeEquipmentFeeForm.h"
#include "dialogs/TowerCraneForm.h"
#include "tables/TableData.h"
#include "widgets/DialogUser.h"

#include <HostFrameURLs.h>

#include <QJsonDocument>

using namespace standin;

namespace {

using ShowForm = void (*)(QWidget*, ITRVUIService*, MBTRecord);

const QMap<QString, ShowForm> dialogs = {
    {"large-equipment-fee", PMXQelvarLargeEquipmentFeeMarkedForm::showForm},
    {"tower-crane", PMXQelvarTowerCraneFreeConvertForm::showForm},
};

/// The item's fields, then what the dialog told the user and the log.
QStringList outcome(const MBTRecord& normItem)
{
    QStringList lines;
    for (const QString& field : std::as_const(normItem.data()->fields))
        lines << QString("%1: %2").arg(field, normItem.asString(field));
    for (const Message& message : journal().messages)
        lines << "message: " + message.text;
    for (const LogEntry& entry : journal().log)
        lines << QString("log: %1 %2").arg(entry.action, QJsonDocument(entry.details).toJson(QJsonDocument::Compact));
    return lines;
}

void showDialog(const Options& options, const LoadedPlugin& plugin)
{
    const QString name = options.dialog.value_or(QString());
    requireOneOf("dialog", name, dialogs.keys());

    // The sample's norm item is unmarked in the sub-item grid, and already marked in the measures grid.
    const QStringList frames = {PMXJobFrameURLUtils::bqGridFrameURL(), PMXJobFrameURLUtils::measureGridFrameURL()};
    const QString frameId = options.frame.value_or(frames.first());
    requireOneOf("screen for a dialog", options.screenName(), {"ys-job", "jshtw-job"});
    requireOneOf("frame for a dialog", frameId, frames);

    const std::unique_ptr<SampleScreen> sample = openScreen(options.screenName(), options, plugin);
    const MBTRecord normItem = sample->screen().show(frameId).currentRecord();
    if (normItem.isEmpty())
        throw HostError(frameId + " has no current norm item to open a dialog on");

    // With nobody there to answer, the dialog is built and closed again.
    std::optional<DialogUser> absentUser;
    if (!hasDisplay()) {
        absentUser.emplace([&](TRVDialog& dialog) {
            if (options.png)
                savePicture(*dialog.window(), *options.png);
        });
    }
    dialogs[name](nullptr, &sample->screen(), normItem);
    printLines(outcome(normItem));
}

} // namespace

int main(int argc, char** argv)
{
    return runProgram(argc, argv, showDialog);
}
