#include "service/RegionalAnswers.h"

#include "rules/BidFigures.h"
#include "rules/ProjectTraits.h"
#include "service/Options.h"

#include <HostUtils.h>

namespace {

enum TableKind { ProvisionalSum = 9, SpecialistWorks = 10, ServiceFee = 11, ClaimsAndVisas = 13 };

constexpr int settlementProduct = 2;
constexpr int withinContract = 0;

const QString fullCostOutsideContractSumWindow =
    QString::fromUtf8("NXFFiles/Compare/暂列金额匹配窗口_结算_全费用_HTW.NXF");
const QString fullCostSettlementSumWindow = QString::fromUtf8("NXFFiles/Compare/暂列金额匹配窗口_结算_全费用.NXF");
const QString fullCostSumWindow = QString::fromUtf8("NXFFiles/Compare/暂列金额匹配窗口_全费用.NXF");
const QString specialistWorksWindow = QString::fromUtf8("NXFFiles/Compare/专业工程暂估价匹配窗口.NXF");
const QString serviceFeeWindow = QString::fromUtf8("NXFFiles/Compare/总承包服务费匹配窗口.NXF");
const QString claimsAndVisasWindow = QString::fromUtf8("NXFFiles/Compare/索赔与签证匹配窗口.NXF");
const QString settlementSumWindow = QString::fromUtf8("NXFFiles/Compare/暂列金额匹配窗口_结算.NXF");
const QString sumWindow = QString::fromUtf8("NXFFiles/Compare/暂列金额匹配窗口.NXF");

const QString marketPricingAndFees = QString::fromUtf8("市场价组价及取费");
const QString budgetPricingAndFees = QString::fromUtf8("预算价组价及取费");
const QString marketFees = QString::fromUtf8("市场价取费");
const QString budgetFees = QString::fromUtf8("预算价取费");

QString fullCostWindow(int tableKind, bool settlement, const MBTModel& model)
{
    switch (tableKind) {
    case ProvisionalSum:
        if (!settlement)
            return fullCostSumWindow;
        return RKAAuditingDBHTUtils::getjobJSHTType(model) == withinContract ? fullCostSettlementSumWindow
                                                                             : fullCostOutsideContractSumWindow;
    case SpecialistWorks:
        return specialistWorksWindow;
    case ServiceFee:
        return serviceFeeWindow;
    case ClaimsAndVisas:
        return claimsAndVisasWindow;
    default:
        return {};
    }
}

QString defaultWindow(int tableKind, bool settlement)
{
    if (tableKind != ProvisionalSum)
        return {};
    return settlement ? settlementSumWindow : sumWindow;
}

} // namespace

QString RKAQelvarMatchSSNXFPlugin::getMatchFileName(int tableKind)
{
    if (!m_projectService)
        return {};

    const MBTModel model = m_projectService->getProject()->getModel();
    const bool settlement = RKAUtils::getAuditingProductType(model) == settlementProduct;
    IPMXRegionInfo* region = m_projectService->getRegionInfo();
    const QString folder = PMXInstallPathUtils::getRKARegionPath(region->regionKey(), region->regionSubKey());

    const QString file = isFullCost(dynamic_cast<IPMXJobService*>(m_projectService))
                             ? fullCostWindow(tableKind, settlement, model)
                             : defaultWindow(tableKind, settlement);
    return file.isEmpty() ? QString() : folder + file;
}

void RKAQelvarCustomNamePlugin::customizeName(QString name, QString& customName)
{
    IPMXService* jobOrBid = dynamic_cast<IPMXJobService*>(m_service);
    if (!jobOrBid)
        jobOrBid = dynamic_cast<IPMXBidService*>(m_service);

    if (isNormPriced(jobOrBid) && name.compare(QString::fromUtf8("预算书"), Qt::CaseInsensitive) == 0)
        customName = QString::fromUtf8("实体项目");
}

QString RKAQelvarChangeGrossRateTplFileNamePlugin::changeTplFileName(MBTRecord record, QString fileName, QString)
{
    if (!hasField(record, pfnJobTplName))
        return {};

    const std::pair<const QString&, const QString&> wordsAndOpposites[] = {
        {marketPricingAndFees, budgetPricingAndFees},
        {budgetPricingAndFees, marketPricingAndFees},
        {marketFees, budgetFees},
        {budgetFees, marketFees},
    };
    for (const auto& [word, opposite] : wordsAndOpposites) {
        if (pos(word, record.asString(pfnJobTplName)) >= 0)
            return stringReplace(fileName, opposite, word);
    }
    return {};
}

bool RKAQelvarQuerySummaryIDPlugin::querySummaryID(MBTModel model, int& summaryID)
{
    const MBTRecord options = optionRecord(model.findTable(dbnBusinessDB, ptnOption));
    if (!hasField(options, pfnNormDBID) || !hasField(options, pfnTradeSummaryID))
        return false;
    if (!PMXQelvarUtils::isFXNormDBS(options.asInteger(pfnNormDBID)))
        return false;

    summaryID = options.asInteger(pfnTradeSummaryID);
    return true;
}

void RKAQelvarYSCustomProjectPreviewCellValuePlugin::getPreviewCellValue(QString identity, MBTCustomRowNode*,
                                                                         MBTRecord record, QVariant& value, MBTField,
                                                                         bool& handled)
{
    if (record.isEmpty())
        return;

    if (fillAreaCell(identity, record, value)) {
        handled = true;
    } else if (identity == c_sIdentity_JS_HTN_RCJTC_SS_Amount && !record.isNull(pfn_SS_AmountRCJAdjust)) {
        value = PMXStrUtils::getFmtFloat(submittedPriceAdjustment(record), priceAdjustmentFormat);
        handled = true;
    }
}
