#pragma once

#include <HostFrameExtensions.h>

/// The current record of a grid on the extension's screen. Empty when that grid has no current row.
MBTRecord currentRecordOf(PMXGridFrameExtension& extension, const QString& frameId);

/// A detail grid gets its tax-inclusive column only while its summary grid has a current row.
inline bool hasMasterRecord(PMXGridFrameExtension& detail, const QString& summaryFrameId)
{
    return !currentRecordOf(detail, summaryFrameId).isEmpty();
}
