#pragma once

#include <HostServices.h>

/// The rows of a cost-analysis grid. Each stands for a node of the bid, which holds its figures.
namespace costrow {

// Two of the values of pfnRowKind
constexpr int wholeBid = 2;
constexpr int withoutFigures = 3;

/// May be empty.
MBTRecord ownRecordOf(IPMXBidService& bid);

/// The node whose ID the row holds. Empty when the bid has no such node.
MBTRecord nodeByID(IPMXBidService& bid, const MBTRecord& row);

} // namespace costrow
