#pragma once

#include <HostTables.h>

#include <QStringList>

namespace standin {

/// An invalid value is null. A field named "ID" is the one that findByID looks at.
MBTTable makeTable(const QString& name, const QStringList& fields, std::vector<std::vector<QVariant>> rows);

/// The only record of a new table.
MBTRecord makeRecord(const QString& table, const QVariantMap& values);

MBTModel makeModel(const std::vector<MBTTable>& tables = {});

/// Reads {"tables": [{"name": ..., "fields": [...], "rows": [[...], ...]}, ...]}.
MBTModel loadModel(const QString& path);

/// Adds the table to the model, in place of any table of the same name.
void putTable(const MBTModel& model, const MBTTable& table);

} // namespace standin
