#include "PMXQelvarUtils.h"

#include <HostNames.h>
#include <HostServices.h>
#include <HostUtils.h>

#include <QRegularExpression>

namespace {

constexpr int valueAddedTax = 1;

// A norm database's ID is the year of its series followed by two digits for its trade.
constexpr int tradesPerSeries = 100;
constexpr int buildingRepairTrade = 9;

/// Invalid when the project has no such option.
QVariant option(const MBTModel& model, const QString& name)
{
    if (model.isEmpty())
        return {};
    const MBTField field = PMXShareMBTUtils::findPropTableField(model, dbnBusinessDB, ptnOption, name);
    return field.isEmpty() ? QVariant() : field.value();
}

QVariant option(IPMXService* service, const QString& name)
{
    return service ? option(service->getProject()->getModel(), name) : QVariant();
}

} // namespace

int PMXQelvarUtils::getRateMethod(IPMXJobService* job)
{
    return option(job, pfnIsCompleteRate).toInt();
}

bool PMXQelvarUtils::isAVTTaxMethodForQelvar(MBTModel model)
{
    return option(model, pfnTaxMethod).toInt() == valueAddedTax;
}

bool PMXQelvarUtils::isNormDBSeriesID2020(MBTModel model)
{
    return option(model, pfnNormDBID).toInt() / tradesPerSeries == 2020;
}

bool PMXQelvarUtils::isFXNormDBS(int normDBID)
{
    return normDBID % tradesPerSeries == buildingRepairTrade;
}

bool PMXQelvarJobUtils::isQelvar2010SeriTJ_DXJXCodes(const QString& code)
{
    // Large machinery has chapter A14 to itself.
    return QRegularExpression(QString::fromUtf8(R"(\AA14-[1-9][0-9]*\z)")).match(code).hasMatch();
}

bool PMXQelvarBidUtils::isTBxmlNewProj(IPMXBidService* bid)
{
    return option(bid, QString::fromUtf8("BidOrigin")).toString() == QLatin1String("TBxml");
}
