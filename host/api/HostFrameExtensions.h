#pragma once

#include "HostGridEvents.h"
#include "HostScreens.h"
#include "HostUtils.h"

#include <QMap>
#include <QObject>

class IPMXBidService;
class IPMXJobService;
class ITRVClipBoard;
class ITRVFrameFactories;
class ITRVMenuBar;
class ITRVUIProxy;

/// What the host calls while it builds and runs a frame. Left alone, each callback changes nothing.
class HOST_API ITRVFrameExtension
{
public:
    virtual ~ITRVFrameExtension() = default;
    virtual QVariant queryOption(const QString&, const QString&) { return {}; }
    virtual void customFrameFactory(ITRVFrameFactories*) {}
    virtual void customizeAction(ITRVActionContainer*) {}
    virtual void customizeToolBar(ITRVToolBar*) {}
    virtual void customizePopupMenu(ITRVMenuBar*) {}
    virtual void beforePopupMenuPop(ITRVMenuBar*) {}
    virtual void customizeFrameVisible(QMap<QString, bool>&) {}
    virtual void updateActionState(ITRVActionContainer*) {}
    virtual void activeEvent() {}
    virtual void deactiveEvent() {}
    virtual void customizeUI(ITRVUIProxy*, const QString&) {}
};

/// The further callbacks of a frame that holds a grid. The host detaches a grid before it destroys its extension.
class HOST_API ITRVGridFrameExtension
{
public:
    virtual ~ITRVGridFrameExtension() = default;
    virtual void attachGridEvent(TRVGridEventHandler*) {}
    virtual void detachGridEvent(TRVGridEventHandler*) {}
    virtual void customizeGridSetting(MBTGridSetting*) {}
    virtual void customizeClipboard(ITRVClipBoard*) {}
    virtual void filterRecord(const MBTRecord&, bool&) {}
    virtual void getCustomizeGridSettingFileName(QString&) {}
};

class HOST_API TRVFrameExtension : public QObject, public ITRVMessageBoxIntf, public virtual ITRVFrameExtension
{
    Q_OBJECT
};

class HOST_API TRVGridFrameExtension : public TRVFrameExtension, public ITRVGridFrameExtension
{};

class HOST_API PMXGridFrameExtension : public TRVGridFrameExtension
{
public:
    explicit PMXGridFrameExtension(ITRVUIService* screen);

protected:
    ITRVUIService* uiService() const { return m_screen; }

    // The data service behind the screen, or null when it is of another kind.
    IPMXJobService* getJobService() const;
    IPMXBidService* getBidService() const;

    /// The current record of the named frame. Empty when it has none.
    virtual MBTRecord getMasterRecord(IPMXUIService* screen, const QString& frameId);

private:
    ITRVUIService* m_screen;
};

class HOST_API RKAGridFrameExtension : public PMXGridFrameExtension
{
public:
    using PMXGridFrameExtension::PMXGridFrameExtension;

protected:
    virtual TRVGridEventHandler* newGridEventHandler() { return nullptr; }
};

class HOST_API RKAGetTradeSummaryIDEvent
{
public:
    virtual ~RKAGetTradeSummaryIDEvent() = default;
    virtual void onGetTradeSummaryID(int&) {}
};

class HOST_API RKACompareYSGridFrameExtension : public RKAGridFrameExtension, public RKAGetTradeSummaryIDEvent
{
public:
    using RKAGridFrameExtension::RKAGridFrameExtension;

protected:
    virtual void initialize() {}
    virtual void buildMatchStrategyObjects() {}
};
