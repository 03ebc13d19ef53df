/*
 * Trims the columns of two grids and keeps their large-equipment-fee action in step with the
 * current row. Both extensions use the same local helpers, and each passes its own frame URL and
 * table name to the shared rule in takesLargeEquipmentFee. The row is read again at every update
 * of the actions, so nothing has to be reset when the selection moves.
 */
#include "screens/budget/NormItemGrids.h"

#include "constants/RegionalTexts.h"
#include "rules/ProjectTraits.h"
#include "screens/Layout.h"
#include "screens/MasterLookup.h"

#include <HostFrameURLs.h>

namespace {

void deleteMarketLaborCols(MBTGridSetting* setting)
{
    layout::remove(setting, texts::marketLaborRateCol);
    layout::remove(setting, texts::marketLaborAmountCol);
}

void setSerialCodeColWidth(MBTGridSetting* setting)
{
    layout::setWidth(setting, texts::serialCodeCol, 50);
}

// A row qualifies only if it passes every test: it belongs to the given table, its type is not 1,
// the host's check accepts its code, and it is not marked as really deleted.
bool takesLargeEquipmentFee(const MBTRecord& record, const QString& normItemTable)
{
    constexpr int feeExemptNormItemType = 1;

    // The record is tested for emptiness before its table is asked for. Table names are compared
    // without regard to case.
    if (record.isEmpty() || record.table().fullName().compare(normItemTable, Qt::CaseInsensitive) != 0)
        return false;
    if (record.asInteger(pfnNormItemType) == feeExemptNormItemType)
        return false;
    if (!PMXQelvarJobUtils::isQelvar2010SeriTJ_DXJXCodes(record.asString(pfnCode)))
        return false;

    // A record that lacks this field does not qualify, just like one whose field is true.
    const MBTField reallyDeleted = record.findField(pfnIsRealDel);
    return !reallyDeleted.isEmpty() && !reallyDeleted.asBoolean();
}

} // namespace

void RKAQelvarYSFBFXGridFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    deleteMarketLaborCols(setting);
    setSerialCodeColWidth(setting);
}

void RKAQelvarYSFBFXGridFrameExtension::customizeAction(ITRVActionContainer* actions)
{
    if (ITRVAction* action = actions->getAction(texts::laborReverseAction))
        action->setVisible(false);
}

void RKAQelvarYSFBFXGridFrameExtension::updateActionState(ITRVActionContainer* actions)
{
    // Set for either answer, so the action is enabled again once a qualifying row becomes current.
    if (ITRVAction* action = actions->getAction(texts::largeEquipmentFeeAction))
        action->setEnabled(isLargeEquipmentFeeRow());
}

bool RKAQelvarYSFBFXGridFrameExtension::isLargeEquipmentFeeRow()
{
    // Without a current row the record is empty, and the rule answers false.
    return takesLargeEquipmentFee(currentRecordOf(*this, PMXJobFrameURLUtils::bqGridFrameURL()), ptnFBFXNormItem);
}

void RKAQelvarYSCSXMGridFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    deleteMarketLaborCols(setting);
    moveProvisionalCol(setting);
    setSerialCodeColWidth(setting);
}

void RKAQelvarYSCSXMGridFrameExtension::updateActionState(ITRVActionContainer* actions)
{
    if (ITRVAction* action = actions->getAction(texts::largeEquipmentFeeAction))
        action->setEnabled(isLargeEquipmentFeeRow());
}

void RKAQelvarYSCSXMGridFrameExtension::moveProvisionalCol(MBTGridSetting* setting)
{
    // In any other kind of project, or without a job service, the column stays where it is.
    if (isNormPriced(getJobService()))
        layout::moveAfter(setting, cidIsProvisional, cidSubLettingItem);
}

bool RKAQelvarYSCSXMGridFrameExtension::isLargeEquipmentFeeRow()
{
    // The same rule as for the FBFX grid, but with this grid's own table: a row from
    // ptnFBFXNormItem would not qualify here.
    return takesLargeEquipmentFee(currentRecordOf(*this, PMXJobFrameURLUtils::measureGridFrameURL()), ptnCSXMNormItem);
}
