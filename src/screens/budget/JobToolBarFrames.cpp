/*
 * Hides one tool-bar group when its frame is activated, a different group for each of the two
 * frames. Before customizeToolBar has supplied the tool bar, activation does nothing.
 */
#include "screens/budget/JobToolBarFrames.h"

#include "constants/RegionalTexts.h"

void RKAQelvarYSJobWorkSpaceFrameExtension::activeEvent()
{
    if (m_toolBar)
        m_toolBar->setGroupVisible(texts::homePage, texts::regionPluginGroup, false);
}

void RKAQelvarYSSummaryGridFrameExtension::activeEvent()
{
    if (m_toolBar)
        m_toolBar->setGroupVisible(texts::homePage, texts::otherGroup, false);
}
