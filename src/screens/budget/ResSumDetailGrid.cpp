#include "screens/budget/ResSumDetailGrid.h"

#include "screens/Layout.h"

#include <HostServices.h>

namespace {

// To the host an empty text is a blank cell, while an empty QVariant is no answer at all.
const QString blank = QString::fromUtf8("");

} // namespace

void RKAQelvarYSResSumAuditingDetailGridFrameExtension::attachGridEvent(TRVGridEventHandler* hostHandler)
{
    m_handler.attach(hostHandler,
                     [this] { return std::make_unique<RKAQelvarYSResSumAuditingDetailGridFrameEventHandler>(this); });
}

void RKAQelvarYSResSumAuditingDetailGridFrameExtension::detachGridEvent(TRVGridEventHandler* hostHandler)
{
    m_handler.detach(hostHandler);
}

void RKAQelvarYSResSumAuditingDetailGridFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    const MBTModel model = getJobService()->getProject()->getModel();
    if (RKAUtils::isSSAVTTaxMethod(model) && RKAUtils::isSDAVTTaxMethod(model))
        layout::remove(setting, c_sIdentity_SD_BudgetTaxRate);

    m_budgetTaxRateColShown = layout::contains(setting, c_sIdentity_SD_BudgetTaxRate);
}

void RKAQelvarYSResSumAuditingDetailGridFrameEventHandler::onQueryCellValue(MBTCustomRowNode* node, int col,
                                                                            MBTField field, MBTRecord record,
                                                                            QVariant& value, bool& handled)
{
    TRVGridEventHandler::onQueryCellValue(node, col, field, record, value, handled);

    // By field, not by column: the rate is blanked wherever it stands.
    if (!field.isEmpty() && m_extension && m_extension->budgetTaxRateColShown()
        && field.fieldName().compare(pfnBudgetTaxRate, Qt::CaseInsensitive) == 0) {
        value = blank;
        handled = true;
    }
}
