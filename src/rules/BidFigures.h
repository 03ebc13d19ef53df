#pragma once

#include <HostTables.h>

// The figures of a bid node that both the project preview and the cost-analysis grids show.

/// Fills a floor-area or cost-per-square-metre cell of either side from the node. A null field leaves `value` alone.
/// Returns whether `identity` is one of those four columns.
bool fillAreaCell(const QString& identity, const MBTRecord& bidNode, QVariant& value);

/// The submitted amount of the labour, material and machinery price adjustment. The node must have its field.
double submittedPriceAdjustment(const MBTRecord& bidNode);

extern const QString priceAdjustmentFormat;
