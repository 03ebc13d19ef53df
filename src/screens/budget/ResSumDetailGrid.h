#pragma once

#include "screens/OwnedHandler.h"

#include <HostFrameExtensions.h>

/// The auditing detail of a job's resource summary. It never shows a budget tax rate: the column goes when both sides
/// use the value-added tax method, and its cells are blank otherwise.
class RKAQelvarYSResSumAuditingDetailGridFrameExtension final : public PMXGridFrameExtension
{
public:
    using PMXGridFrameExtension::PMXGridFrameExtension;

    void attachGridEvent(TRVGridEventHandler* hostHandler) override;
    void detachGridEvent(TRVGridEventHandler* hostHandler) override;
    void customizeGridSetting(MBTGridSetting* setting) override;

    /// Whether the latest layout kept the column.
    bool budgetTaxRateColShown() const { return m_budgetTaxRateColShown; }

private:
    bool m_budgetTaxRateColShown = false;
    LastingHandler m_handler;
};

class RKAQelvarYSResSumAuditingDetailGridFrameEventHandler final : public PMXBaseCommonGridEventHandler
{
public:
    explicit RKAQelvarYSResSumAuditingDetailGridFrameEventHandler(
        RKAQelvarYSResSumAuditingDetailGridFrameExtension* extension)
        : m_extension(extension)
    {
    }

    void onQueryCellValue(MBTCustomRowNode* node, int col, MBTField field, MBTRecord record, QVariant& value,
                          bool& handled) override;

private:
    RKAQelvarYSResSumAuditingDetailGridFrameExtension* m_extension;
};
