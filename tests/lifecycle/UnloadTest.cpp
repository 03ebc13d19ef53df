/*
 * Loads and unloads the plug-in library again and again and checks that it leaves the process,
 * takes its translations along, and that the texts it gave stay readable. While it is loaded, two
 * helpers collect strings from its service plug-ins and from the grids of its screens. A Qt string
 * can refer to literal data inside the library that made it, so the kept strings are read once
 * more after the unload.
 */
#include "support/Support.h"

#ifdef Q_OS_WIN
#include <QFileInfo>
#include <qt_windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

bool isLoaded(const QString& library)
{
#ifdef Q_OS_WIN
    // This lookup does not add a reference to the module, so there is nothing to release.
    return GetModuleHandleW(QFileInfo(library).fileName().toStdWString().c_str()) != nullptr;
#else
    // RTLD_NOLOAD only finds a library that is already loaded, but a handle it returns counts as a
    // reference. Without the dlclose the check itself would keep the library loaded.
    void* handle = dlopen(QFile::encodeName(library).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
#endif
}

bool isTranslated()
{
    // Without a translator that knows the key, translate returns the key unchanged.
    return QCoreApplication::translate("PMXQelvarTowerCraneFreeConvertForm", "Qelvar_TowerHigh") != "Qelvar_TowerHigh";
}

/// Asks every sub-plug-in. The texts are the very objects that the plug-in gave, not copies of their characters.
QStringList textsFromServices(const LoadedPlugin& plugin)
{
    BudgetJob job(plugin);
    BudgetBid bid(plugin);
    Registered<NewJobService, ITRVServicePlugin> newJob(plugin);
    Registered<AuditUpdateService, ITRVServicePlugin> update(plugin);

    // These settings, like the ones for the bid below, steer the plug-in into the branches that
    // produce a text.
    Project& project = job.service.project;
    project.projectKind = 2;
    project.setOptions({{pfnTaxMethod, 1}, {pfnCement, true}});

    // The first three calls write into these places by reference. One left empty is caught by the
    // caller's check for empty texts.
    QStringList texts = {"", "", ""};
    job.host.customNames.at(0)->customizeName("预算书", texts[0]);
    job.host.transferChecks.at(0)->checkCanTransfer(&job.service, texts[1]);
    bid.service.project.setOption(pfnNormDBID, 202001);
    bid.service.transferChecks.at(0)->checkCanTransfer(&bid.service, texts[2]);
    texts << job.host.matchWindows.at(0)->getMatchFileName(9);
    texts << job.host.grossRateTemplates.at(0)->changeTplFileName(makeRecord("Job", {{pfnJobTplName, "市场价取费"}}),
                                                                  "预算价取费", {});
    // Only the message is kept; the exception object is gone before the library unloads.
    texts << thrownBy<PMXException>(
        [&] { update.service.buildChecks.at(0)->buildCustomJobModel(nullptr, {}, {}, project.model); });

    // Drops earlier messages, so that those of the next two checks are the ones collected.
    journal() = {};
    bool allowed = true;
    bid.host.addJobChecks.at(0)->queryCanAddJobToBid(project.model, allowed);
    newJob.service.compareChecks.at(0)->checkCanBuildNewCompare(project.model, makeModel(), allowed);
    for (const Message& message : journal().messages)
        texts << message.text;
    return texts;
}

/// Shows every frame of every screen, and keeps the display expressions that the grids were given.
QStringList textsFromScreens(const LoadedPlugin& plugin)
{
    QStringList texts;
    for (const QString& name : sampleScreenNames()) {
        OpenSample sample(plugin, name);
        for (const Frame& frame : sample.screen().frames()) {
            sample.screen().show(frame.id);
            if (!frame.grid)
                continue;
            for (int col = 0; col < int(frame.grid->setting().columns.size()); ++col) {
                const Column& column = frame.grid->setting().columns[col];
                texts << column.expressionOfTable.values() << column.title.back().text << column.id;
                // Reading a cell also runs the grid's handlers, so values that the plug-in
                // supplies are kept as well.
                texts << frame.grid->cellValue(0, col).toString();
            }
        }
    }
    return texts;
}

} // namespace

class UnloadTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theLibraryLeavesNothingBehind()
    {
        const QString library = useBuildFolder();
        // Repeating the cycle exposes state that survives one unload and upsets a later load.
        for (int round = 0; round < 200; ++round) {
            QStringList kept;
            // Holds its own bytes, independent of the library, to compare with after the unload.
            QByteArray whileLoaded;
            {
                const LoadedPlugin plugin(library);
                QVERIFY(isLoaded(library) && isTranslated());
                kept = textsFromServices(plugin);
                // Three places filled by reference, a file name, a template name, an exception
                // text and two messages make eight.
                QCOMPARE(kept.size(), 8);
                QVERIFY(!kept.contains(""));
                kept << textsFromScreens(plugin);
                whileLoaded = kept.join('\n').toUtf8();
            }
            QVERIFY(!isLoaded(library));
            QVERIFY(!isTranslated());
            // Joining reads every kept character again, now that the library is gone.
            QCOMPARE(kept.join('\n').toUtf8(), whileLoaded);
            // Makes sure that the display expressions were really among the collected texts.
            QVERIFY(kept.contains("@RowNo"));
        }
    }
};

QTEST_GUILESS_MAIN(UnloadTest)
#include "UnloadTest.moc"
