/*
 * Checks the job's rate method each time a grid is laid out, and calls the derived class's layout
 * only for method 2. A class that does not override that hook changes nothing.
 */
#include "screens/budget/FullCostExtension.h"

#include "rules/ProjectTraits.h"

void RKAQelvarYSOtherCompleteRateFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    if (isRateMethodTwo())
        customizeHasTaxGridSetting(setting);
}

void RKAQelvarYSOtherCompleteRateFrameExtension::customizeHasTaxGridSetting(MBTGridSetting*) {}

bool RKAQelvarYSOtherCompleteRateFrameExtension::isRateMethodTwo() const
{
    return isFullCost(getJobService());
}
