#include "screens/settlement/HTNAdjustZGGrid.h"

#include "screens/Layout.h"

void RKAQelvarJSHTNAdjustZGGridFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    layout::setExpression(setting, c_sIdentity_SS_Rate, ptnResource, QString::fromUtf8("Fround(_SS_JS_MarketRate, 4)"));
}
