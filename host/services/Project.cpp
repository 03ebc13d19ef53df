#include "services/Project.h"

#include "common/Faults.h"

#include <HostNames.h>
#include <HostUtils.h>

namespace standin {

void Project::setOption(const QString& field, const QVariant& value)
{
    QVariantMap options = m_options;
    options.insert(field, value);
    setOptions(options);
}

void Project::setOptions(const QVariantMap& options)
{
    m_options = options;
    putTable(model, makeRecord(ptnOption, options).table());
}

MBTModel Project::getModel()
{
    hostCall();
    return model;
}

int Project::getProjectKind()
{
    hostCall();
    return projectKind;
}

IPMXJobInfo* Project::getJobInfo()
{
    hostCall();
    return this;
}

MBTRecord Project::getBidRecord(int level)
{
    hostCall();
    return level == 0 ? bidRecord : MBTRecord();
}

int Project::getJobKind()
{
    hostCall();
    return jobKind;
}

QString Project::regionKey()
{
    hostCall();
    return region;
}

QString Project::regionSubKey()
{
    hostCall();
    return subRegion;
}

} // namespace standin

namespace {

constexpr int valueAddedTax = 1;

int integerOption(const MBTModel& model, const QString& name)
{
    const MBTField field = PMXShareMBTUtils::findPropTableField(model, dbnBusinessDB, ptnOption, name);
    return field.isEmpty() ? 0 : field.asInteger();
}

} // namespace

int RKAUtils::getAuditingProductType(MBTModel model)
{
    return integerOption(model, "AuditingProductType");
}

bool RKAUtils::isSSAVTTaxMethod(MBTModel model)
{
    return integerOption(model, "_SS_TaxMethod") == valueAddedTax;
}

bool RKAUtils::isSDAVTTaxMethod(MBTModel model)
{
    return integerOption(model, pfnTaxMethod) == valueAddedTax;
}

int RKAAuditingDBHTUtils::getjobJSHTType(MBTModel model)
{
    return integerOption(model, "JSHTType");
}
