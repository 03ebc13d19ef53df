/*
 * Refuses projects that cannot be transferred to an audit, added to a bid, compared or built,
 * often because of an old tax rate. The checks read options from a project's model and report
 * through a message, a flag with a message box, or an exception. Flags and messages are written
 * only on refusal, so a value set beforehand survives a pass. Several tests look alike but treat
 * missing options differently.
 */
#include "service/ProjectChecks.h"

#include "rules/ProjectTraits.h"
#include "service/Options.h"

#include <HostUtils.h>

namespace {

constexpr int oldTaxRateAdjust = 1;
constexpr int oldTaxRateErrorCode = 1007;

const QString templateKindMessage = QString::fromUtf8("模板类别不一致，不能执行新建！");
const QString cementGradeMessage = QString::fromUtf8("水泥强度等级不一致，不能执行新建！");
const QString unitPriceFormMessage = QString::fromUtf8("单价形式不一致，不能执行新建！");

QString oldTaxRateMessage()
{
    return QString::fromUtf8(
        "当前工程为旧税率工程，请您使用旧税率492版本打开。（若未装旧税率492版本，请您到Lumo下载安装）");
}

QString series2020Message()
{
    return QString::fromUtf8("新定额暂不支持转审核，敬请期待新版。");
}

/// A project from before the change of rate has no tax-adjust option at all.
bool isOldTaxRate(const MBTModel& model)
{
    // Only the value-added tax method can make a project old-rate, so under another method the
    // tax-adjust option is not even read.
    if (!PMXQelvarUtils::isAVTTaxMethodForQelvar(model))
        return false;
    const MBTField taxAdjust = findOption(model, pfnTaxAdjust);
    return taxAdjust.isEmpty() || taxAdjust.asInteger() == oldTaxRateAdjust;
}

void checkTransfer(IPMXService* service, QString& message)
{
    // A null service gives an empty model, and the message is left as it was.
    const MBTModel model = service ? service->getProject()->getModel() : MBTModel();
    if (model.isEmpty())
        return;

    // The 2020 series is tested first, so a project that meets both conditions gets only the
    // series message.
    if (PMXQelvarUtils::isNormDBSeriesID2020(model))
        message = series2020Message();
    else if (isOldTaxRate(model))
        message = oldTaxRateMessage();
}

bool templateKindsDiffer(const MBTModel& first, const MBTModel& second)
{
    const MBTField firstKind = findOption(first, pfnJobTplName);
    const MBTField secondKind = findOption(second, pfnJobTplName);
    // Both kinds must be named to differ: "A" and "a" match, and a missing name matches anything.
    return !firstKind.isEmpty() && !secondKind.isEmpty()
           && firstKind.asString().compare(secondKind.asString(), Qt::CaseInsensitive) != 0;
}

bool cementGrade(const MBTModel& model)
{
    const MBTField grade = findOption(model, pfnCement);
    // Missing reads as false, so a project without the option matches one that has it switched
    // off.
    return !grade.isEmpty() && grade.asBoolean();
}

/// A project that names no form goes with any form but the full-cost one.
bool unitPriceFormsDiffer(const MBTModel& first, const MBTModel& second)
{
    const MBTField firstForm = findOption(first, pfnIsCompleteRate);
    const MBTField secondForm = findOption(second, pfnIsCompleteRate);
    // With both forms named, unequal values differ whether or not one of them is full-cost.
    if (!firstForm.isEmpty() && !secondForm.isEmpty())
        return firstForm.asInteger() != secondForm.asInteger();

    // If both are missing this refers to the empty secondForm, and the result is false.
    const MBTField& onlyForm = firstForm.isEmpty() ? secondForm : firstForm;
    return !onlyForm.isEmpty() && onlyForm.asInteger() == fullCostMethod;
}

/// Wider than isOldTaxRate: one project's value-added tax method and the other's tax-adjust value refuse together.
/// A missing value counts only against a project that itself uses that method.
bool pairHasOldTaxRate(const MBTModel& first, const MBTModel& second)
{
    if (findOption(first, pfnTaxMethod).isEmpty() || findOption(second, pfnTaxMethod).isEmpty())
        return false;
    if (!PMXQelvarUtils::isAVTTaxMethodForQelvar(first) && !PMXQelvarUtils::isAVTTaxMethodForQelvar(second))
        return false;

    // Say the first project uses value-added tax with tax-adjust 2 and the second another method
    // with tax-adjust 1: the second refuses the pair, though isOldTaxRate is false for both.
    const auto refuses = [](const MBTModel& model) {
        const MBTField taxAdjust = findOption(model, pfnTaxAdjust);
        return taxAdjust.isEmpty() ? PMXQelvarUtils::isAVTTaxMethodForQelvar(model)
                                   : taxAdjust.asInteger() == oldTaxRateAdjust;
    };
    return refuses(first) || refuses(second);
}

/// Empty when the two projects may be compared.
QString reasonNotToCompare(const MBTModel& first, const MBTModel& second)
{
    // The first difference found is the one reported, so the order of these tests decides which
    // message the user sees.
    if (templateKindsDiffer(first, second))
        return templateKindMessage;
    if (cementGrade(first) != cementGrade(second))
        return cementGradeMessage;
    if (unitPriceFormsDiffer(first, second))
        return unitPriceFormMessage;
    if (pairHasOldTaxRate(first, second))
        return oldTaxRateMessage();
    return {};
}

} // namespace

void RKAQelvarJobCanTransferRKAPlugin::checkCanTransfer(IPMXService* service, QString& message)
{
    checkTransfer(service, message);
}

void RKAQelvarBidCanTransferRKAPlugin::checkCanTransfer(IPMXService* service, QString& message)
{
    checkTransfer(service, message);
}

void RKAQelvarPMXQueryCanAddJobToBidPluginEx::queryCanAddJobToBid(MBTModel job, bool& canAdd)
{
    if (job.isEmpty() || !isOldTaxRate(job))
        return;
    canAdd = false;
    HJRKMessageBox::tip(oldTaxRateMessage(), nullptr, false, QString());
}

void RKAQelvarBuildNewCompareRKAPlugin::checkCanBuildNewCompare(MBTModel first, MBTModel second, bool& ok)
{
    const QString reason = reasonNotToCompare(first, second);
    if (reason.isEmpty())
        return;
    ok = false;
    ZVFMessageBox::tip(reason, nullptr, false);
}

void RKAQelvarCustomJobModelBuildPlugin::buildCustomJobModel(IPMXService*, MBTRecord, MBTModel, MBTModel job)
{
    // Narrower than isOldTaxRate: any tax-adjust value passes, 1 included.
    const MBTRecord options = optionRecord(job.database(0).findTable(ptnOption));
    // A missing option table or record makes hasField false for the tax method, so such a project
    // passes.
    if (hasField(options, pfnTaxMethod) && PMXQelvarUtils::isAVTTaxMethodForQelvar(job)
        && !hasField(options, pfnTaxAdjust))
        throw PMXException(oldTaxRateMessage(), oldTaxRateErrorCode);
}
