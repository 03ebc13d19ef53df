#pragma once

#include <HostFrames.h>

class IPMXRegionInfo;

/// The grid of the region's inspection fees for large machinery. It needs the service of a job screen.
class PMXQelvarLargeEquipmentFeeMarkedFrame final : public PMXBaseGridFrame
{
    Q_OBJECT

public:
    explicit PMXQelvarLargeEquipmentFeeMarkedFrame(ITRVUIService* screen);

protected:
    QList<MBTView> createViews() override;
    QString getLayoutFileName() override;

private:
    IPMXRegionInfo& region() const;

    MBTModel m_feeModel;
    MBTTable m_feeTable;
    ITRVUIService* m_screen;
};
