#pragma once

#include <HostNames.h>
#include <HostTables.h>

/// Empty when the project has no such option.
inline MBTField findOption(const MBTModel& model, const QString& field)
{
    return PMXShareMBTUtils::findPropTableField(model, dbnBusinessDB, ptnOption, field);
}

/// The record of an option table. Empty when the table or its record is missing.
inline MBTRecord optionRecord(const MBTTable& optionTable)
{
    return optionTable.isEmpty() ? MBTRecord() : optionTable.firstRecord();
}

/// False for an empty record.
inline bool hasField(const MBTRecord& record, const QString& field)
{
    return !record.isEmpty() && !record.findField(field).isEmpty();
}
