/*
 * Maps a column identity to the node fields behind it and works out what the cell shows. Each kind
 * of figure has one helper for both sides, and only the field names passed to it differ. In either
 * helper a null field leaves the caller's value as it was, while a zero area empties it.
 */
#include "rules/BidFigures.h"

#include <HostNames.h>
#include <HostUtils.h>

// The extern declaration in the header gives this constant external linkage. Without that include
// it would be private to this file, as the two below are.
const QString priceAdjustmentFormat = QString::fromUtf8("0.##");

namespace {

const QString costPerSquareMetreFormat = QString::fromUtf8("0.00");
const QString adjustmentCostExpression = QString::fromUtf8("PMX4BidCostByID(2000104, _SS_CostDetail)");

void fillFloorArea(const MBTRecord& bidNode, const QString& areaField, QVariant& value)
{
    if (bidNode.isNull(areaField))
        return;
    const double area = bidNode.asFloat(areaField);
    // An empty variant rather than the number 0 stands for a zero area.
    value = isZero(area, 0) ? QVariant() : QVariant(area);
}

void fillCostPerSquareMetre(const MBTRecord& bidNode, const QString& amountField, const QString& areaField,
                            QVariant& value)
{
    if (bidNode.isNull(amountField) || bidNode.isNull(areaField))
        return;
    const double area = bidNode.asFloat(areaField);
    // An amount of 150000 over an area of 1200 gives 125, which is then formatted. A zero or
    // negative area empties the value, so nothing is divided by zero.
    if (area > 0)
        value = PMXStrUtils::getFmtFloat(bidNode.asFloat(amountField) / area, costPerSquareMetreFormat);
    else
        value = QVariant();
}

} // namespace

bool fillAreaCell(const QString& identity, const MBTRecord& bidNode, QVariant& value)
{
    if (identity == c_sIdentity_JS_BidZJFX_SS_FloorArea)
        fillFloorArea(bidNode, pfn_SS_FloorArea, value);
    else if (identity == c_sIdentity_JS_BidZJFX_SD_FloorArea)
        fillFloorArea(bidNode, pfnFloorArea, value);
    else if (identity == c_sIdentity_SS_CostPerSquareMetre)
        fillCostPerSquareMetre(bidNode, pfn_SS_Amount, pfn_SS_FloorArea, value);
    else if (identity == c_sIdentity_SD_CostPerSquareMetre)
        fillCostPerSquareMetre(bidNode, pfnAmount, pfnFloorArea, value);
    else
        return false;
    // True says only that the column is one of the four. The value may still be unchanged, because
    // a node field was null.
    return true;
}

double submittedPriceAdjustment(const MBTRecord& bidNode)
{
    // The expression is evaluated against this node at each call. A result of 50 and a stored
    // field of 300 give 350.
    const double adjustmentCosts = bidNode.evalExpr(adjustmentCostExpression).asFloat();
    return bidNode.asFloat(pfn_SS_AmountRCJAdjust) + adjustmentCosts;
}
