#include "common/Journal.h"
#include "tables/Builders.h"
#include "tables/TableData.h"

QString mbt::initEngine(const QString& installPath)
{
    standin::hostCall();
    standin::journal().events << "mbt::initEngine " + installPath;
    return {};
}

void PMXServiceMBTEngineLoader::initEngine(const QString& installPath)
{
    standin::hostCall();
    standin::journal().events << "PMXServiceMBTEngineLoader::initEngine " + installPath;
}

MBTEngine mbtEngine(const QString&)
{
    standin::hostCall();
    return {};
}

DVNEngine* MBTEngine::exprEngine() const
{
    // The stand-in's tables parse their own filters.
    standin::hostCall();
    return nullptr;
}

MBTTable MBTEngine::createTempTable(const QString& name, const MBTModel&, DVNEngine*) const
{
    standin::hostCall();
    return standin::makeTable(name, {}, {});
}

MBTField PMXShareMBTUtils::findPropTableField(const MBTModel& model, const QString& database, const QString& table,
                                              const QString& field)
{
    const MBTTable found = model.findTable(database, table);
    const MBTRecord record = found.isEmpty() ? MBTRecord() : found.firstRecord();
    return record.isEmpty() ? MBTField() : record.findField(field);
}

MBTModel PMXShareMBTUtils::loadMBTModel(const QString& path, bool, bool, bool, bool)
{
    return fileExists(path) ? standin::loadModel(path) : MBTModel();
}
