/*
 * Supplies the base classes on which a plug-in builds its screen extensions: access to the
 * screen's services, and a list of extensions by frame.
 */
#include "common/Faults.h"

#include <HostServices.h>
#include <HostUIPlugins.h>

PMXGridFrameExtension::PMXGridFrameExtension(ITRVUIService* screen) : m_screen(screen)
{
    standin::hostCall();
}

IPMXJobService* PMXGridFrameExtension::getJobService() const
{
    return dynamic_cast<IPMXJobService*>(m_screen->getService());
}

IPMXBidService* PMXGridFrameExtension::getBidService() const
{
    return dynamic_cast<IPMXBidService*>(m_screen->getService());
}

MBTRecord PMXGridFrameExtension::getMasterRecord(IPMXUIService* screen, const QString& frameId)
{
    // The cast gives null both for an absent frame and for one that is not a grid, and either
    // yields an empty record.
    auto* frame = dynamic_cast<ITRVGridFrame*>(screen->findFrame(frameId));
    return frame ? frame->currentRecord() : MBTRecord();
}

ITRVFrameExtension* TRVUIPlugin::getFrameExtension(const QString& frameId)
{
    // Registration order decides: for a frame registered twice, the first extension is returned.
    for (const auto& [id, extension] : m_extensions) {
        if (id == frameId)
            return extension.get();
    }
    return nullptr;
}

QStringList TRVUIPlugin::registeredFrames() const
{
    QStringList ids;
    for (const auto& entry : m_extensions)
        ids << entry.first;
    return ids;
}

void TRVUIPlugin::doRegisterExtension(const QString& frameId, TRVFrameExtension* extension)
{
    standin::hostCall();
    // The list takes ownership of the raw pointer.
    m_extensions.emplace_back(frameId, extension);
}

PMXUIPlugin::PMXUIPlugin(ITRVUIService* screen) : m_screen(screen)
{
    standin::hostCall();
}
