#pragma once

#include <QString>

/// The plug-in's own names for host data. The host exports all the others.
namespace texts {

// Column identities
extern const QString amountCol;
extern const QString marketLaborAmountCol;
extern const QString marketLaborRateCol;
extern const QString materialNumberCol;
extern const QString serialCodeCol;
extern const QString totalPriceCol;

// Fields
extern const QString largeEquipmentMarkedNumberField;

// The tool bar's page and groups
extern const QString homePage;
extern const QString normGroup;
extern const QString otherGroup;
extern const QString regionPluginGroup;

// Actions
extern const QString laborReverseAction;
extern const QString largeEquipmentFeeAction;
extern const QString transferSubmittedAction;

} // namespace texts
