/*
 * Supplies the base grid frame with the region's fee table and the layout file to show it in. The
 * constructor loads the model, and createViews later makes a view of its table. If the model,
 * database or table is missing, m_feeTable stays empty and createViews returns no views.
 */
#include "dialogs/LargeEquipmentFeeFrame.h"

#include "dialogs/NormItemDialogs.h"

#include <HostNames.h>
#include <HostServices.h>

PMXQelvarLargeEquipmentFeeMarkedFrame::PMXQelvarLargeEquipmentFeeMarkedFrame(ITRVUIService* screen) : m_screen(screen)
{
    const QString folder = PMXInstallPathUtils::getRegionMBTPath(region().regionKey(), region().regionSubKey());
    m_feeModel =
        PMXShareMBTUtils::loadMBTModel(folder + QLatin1String("LargeEquipmentFee.MBT"), false, false, false, false);

    const MBTDatabase database = m_feeModel.isEmpty() ? MBTDatabase() : m_feeModel.database(0);
    if (!database.isEmpty())
        m_feeTable = database.findTable(ptnTable);
}

QList<MBTView> PMXQelvarLargeEquipmentFeeMarkedFrame::createViews()
{
    if (m_feeTable.isEmpty())
        return {};
    return {m_feeTable.createView(QString(), nullptr)};
}

QString PMXQelvarLargeEquipmentFeeMarkedFrame::getLayoutFileName()
{
    const QString folder = PMXInstallPathUtils::getRegionNXFPath(region().regionKey(), region().regionSubKey());
    return folder + QLatin1String("LargeEquipmentFee.NXF");
}

// Dereferences the job service unchecked, so the constructor already needs a job's screen.
IPMXRegionInfo& PMXQelvarLargeEquipmentFeeMarkedFrame::region() const
{
    return *jobServiceOf(m_screen)->getRegionInfo();
}
