#include "constants/RegionalTexts.h"

// Here and throughout the plug-in, texts are built with fromUtf8. The data of a QStringLiteral would live in this
// library, and any copy that the host has kept would be garbage once the library is unloaded.

namespace texts {

const QString amountCol = QString::fromUtf8("Amount");
const QString marketLaborAmountCol = QString::fromUtf8("市场劳务合价");
const QString marketLaborRateCol = QString::fromUtf8("市场劳务单价");
const QString materialNumberCol = QString::fromUtf8("材料号");
const QString serialCodeCol = QString::fromUtf8("流水码");
const QString totalPriceCol = QString::fromUtf8("合价");

const QString largeEquipmentMarkedNumberField = QString::fromUtf8("LargeEquipmentMarkedNumber");

const QString homePage = QString::fromUtf8("NRO_Home");
const QString normGroup = QString::fromUtf8("NRO_Norm");
const QString otherGroup = QString::fromUtf8("NRO_Other");
const QString regionPluginGroup = QString::fromUtf8("NRO_RegionPlugin");

const QString laborReverseAction = QString::fromUtf8("VeskBQLaborReverse");
const QString largeEquipmentFeeAction = QString::fromUtf8("LargeEquipmentFee");
const QString transferSubmittedAction = QString::fromUtf8("TranSSToPMX");

} // namespace texts
