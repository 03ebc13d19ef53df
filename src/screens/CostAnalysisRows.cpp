/*
 * Finds the bid node behind a grid row, either as the project's record 0 or by the ID that the row
 * holds. Both functions go through the bid's project at each call and keep nothing.
 */
#include "screens/CostAnalysisRows.h"

#include <HostNames.h>

namespace costrow {

MBTRecord ownRecordOf(IPMXBidService& bid)
{
    return bid.getProject()->getBidRecord(0);
}

MBTRecord nodeByID(IPMXBidService& bid, const MBTRecord& row)
{
    const int id = row.asInteger(pfnBidCostID);
    const MBTTable nodes = bid.getProject()->getModel().findTable(pdnBusinessDB, ptnBidNode);
    // An empty table is never searched; the caller gets an empty record and has to test for it.
    return nodes.isEmpty() ? MBTRecord() : nodes.findByID(id);
}

} // namespace costrow
