/*
 * Runs a screen as the host does: it asks the plug-in for each frame's extension, lets that
 * customize the controls, and drives it as frames are shown, rows change and grids are laid out.
 * open must come before show for the extensions to take part. Laying out a frame rebuilds its
 * views from the project's tables, and a detail frame depends on the current record of its master.
 */
#include "screens/Screen.h"

#include "common/Faults.h"
#include "common/Journal.h"

#include <HostFrameURLs.h>
#include <HostServices.h>

namespace standin {

MBTRecord Frame::currentRecord()
{
    hostCall();
    return grid ? grid->record(currentRow) : MBTRecord();
}

ITRVGridFrameExtension* Frame::gridExtension() const
{
    return grid ? dynamic_cast<ITRVGridFrameExtension*>(extension) : nullptr;
}

Screen::Screen(ITRVService* service) : m_service(service) {}

Screen::~Screen()
{
    // Handlers are detached in the destructor's body, while the members that own the grids and the
    // extensions still exist.
    for (Frame& frame : m_frames) {
        if (ITRVGridFrameExtension* extension = frame.gridExtension())
            extension->detachGridEvent(&frame.grid->eventHandler());
    }
}

ITRVService* Screen::getService()
{
    hostCall();
    return m_service;
}

ITRVFrame* Screen::findFrame(const QString& frameId)
{
    hostCall();
    for (Frame& frame : m_frames) {
        if (frame.id == frameId)
            return &frame;
    }
    // The rate detail frame is held outside m_frames and is found by this URL alone.
    return frameId == PMXJobFrameURLUtils::bqRateDetailGridFrameURL() ? &m_rateDetail : nullptr;
}

Frame& Screen::frame(const QString& frameId)
{
    auto* found = dynamic_cast<Frame*>(findFrame(frameId));
    if (!found)
        throw HostError("the screen has no frame " + frameId);
    return *found;
}

void Screen::open(IRKAUIPluginFacade& facade)
{
    m_plugin.reset(facade.createUIPlugin(this));
    // A facade may supply no plug-in, and the extension steps are then skipped.
    if (!m_plugin)
        return;

    for (Frame& frame : m_frames) {
        frame.extension = m_plugin->getFrameExtension(frame.id);
        if (!frame.extension)
            continue;
        frame.extension->customizeToolBar(&m_toolBar);
        frame.extension->customizeAction(&frame.actions);
        if (ITRVGridFrameExtension* extension = frame.gridExtension())
            extension->attachGridEvent(&frame.grid->eventHandler());
    }
}

TRVUIPlugin* Screen::plugin() const
{
    return dynamic_cast<TRVUIPlugin*>(m_plugin.get());
}

Frame& Screen::show(const QString& frameId)
{
    Frame& shown = frame(frameId);
    // Showing the active frame again also deactivates it first and then activates it anew.
    if (m_activeFrame && m_activeFrame->extension)
        m_activeFrame->extension->deactiveEvent();
    m_activeFrame = &shown;

    // The master goes first, because the detail's filter needs its current record.
    if (shown.master)
        layOut(*shown.master);
    layOut(shown);
    if (shown.extension)
        shown.extension->activeEvent();
    // The row is unchanged, but this call also lays out the detail and updates the actions.
    setCurrentRow(shown, shown.currentRow);
    return shown;
}

void Screen::setCurrentRow(Frame& frame, int row)
{
    frame.currentRow = row;
    if (frame.detail)
        layOut(*frame.detail);
    if (frame.extension)
        frame.extension->updateActionState(&frame.actions);
}

void Screen::layOut(Frame& frame)
{
    if (!frame.grid)
        return;

    QList<MBTView> views;
    const MBTRecord master = frame.master ? frame.master->currentRecord() : MBTRecord();
    // A detail whose master has no current record gets no views. With a master record whose ID is
    // 7 the filter is MasterID=7, and the detail's own filter is not used.
    if (!frame.master || !master.isEmpty()) {
        const QString filter = frame.master ? QString("MasterID=%1").arg(master.asInteger("ID")) : frame.filter;
        const MBTDatabase database = dynamic_cast<IPMXService&>(*m_service).getProject()->getModel().database(0);
        for (const QString& table : frame.grid->baseLayout().tables)
            views << database.findTable(table).createView(filter, nullptr);
    }
    frame.grid->setViews(views);
    frame.grid->layOut(frame.gridExtension());
}

void Screen::RateDetailFrame::refreshRateDetail()
{
    hostCall();
    journal().events << "refreshRateDetail";
}

} // namespace standin
