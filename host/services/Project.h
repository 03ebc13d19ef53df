#pragma once

#include "tables/Builders.h"

#include <HostServices.h>

namespace standin {

/// A job or a bid: its tables and what the host knows about it.
class Project final : public IPMXProject, public IPMXJobInfo, public IPMXRegionInfo
{
public:
    /// Sets one field of the option table's record. An invalid value is null.
    void setOption(const QString& field, const QVariant& value);
    /// Replaces the option table by one with exactly these fields.
    void setOptions(const QVariantMap& options);

    MBTModel getModel() override;
    int getProjectKind() override;
    IPMXJobInfo* getJobInfo() override;
    MBTRecord getBidRecord(int level) override;
    int getJobKind() override;
    QString regionKey() override;
    QString regionSubKey() override;

    MBTModel model = makeModel();
    int projectKind = 0;
    int jobKind = 0;
    QString region;
    QString subRegion;
    MBTRecord bidRecord;

private:
    QVariantMap m_options;
};

} // namespace standin
