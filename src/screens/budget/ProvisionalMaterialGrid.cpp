/*
 * Moves two columns of the provisional material grid for a single job kind and leaves the layout
 * of other kinds alone.
 */
#include "screens/budget/ProvisionalMaterialGrid.h"

#include "constants/RegionalTexts.h"
#include "screens/Layout.h"

#include <HostServices.h>

// The screen must not be null, and its service must be an IPMXJobService: the cast gives null for
// another type, and customizeGridSetting relies on the result.
RKAQelvarYSProvisionalMaterialGridFrameExtension::RKAQelvarYSProvisionalMaterialGridFrameExtension(
    ITRVUIService* screen)
    : PMXGridFrameExtension(screen), m_jobService(dynamic_cast<IPMXJobService*>(screen->getService()))
{
}

void RKAQelvarYSProvisionalMaterialGridFrameExtension::customizeGridSetting(MBTGridSetting* setting)
{
    constexpr int jobKindWithLinkedMaterials = 1;
    if (m_jobService->getProject()->getJobInfo()->getJobKind() != jobKindWithLinkedMaterials)
        return;

    layout::moveAfter(setting, c_sIdentity_SD_SequenceNo, c_sLinkStr);
    layout::moveAfter(setting, c_sIdentity_JS_HTN_QT_SD_Type, texts::materialNumberCol);
}
