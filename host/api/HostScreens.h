#pragma once

#include "HostTables.h"

class ITRVService;
class TRVToolBar;

class HOST_API ITRVFrame
{
public:
    virtual ~ITRVFrame() = default;
    /// Null when the frame has no tool bar of its own.
    virtual TRVToolBar* getToolBar() { return nullptr; }
};

class HOST_API ITRVGridFrame : public virtual ITRVFrame
{
public:
    /// Empty when the grid has no current row.
    virtual MBTRecord currentRecord() = 0;
};

class HOST_API PMXViewRateDetailGridFrame : public virtual ITRVFrame
{
public:
    virtual void refreshRateDetail() = 0;
};

class HOST_API ITRVToolBar
{
public:
    virtual ~ITRVToolBar() = default;
    virtual void setGroupVisible(const QString& page, const QString& group, bool visible) = 0;
    virtual void customizeGroup(const QString& page, const QString& group) = 0;
};

class HOST_API ITRVAction
{
public:
    virtual ~ITRVAction() = default;
    virtual void setVisible(bool visible) = 0;
    virtual void setEnabled(bool enabled) = 0;
};

class HOST_API ITRVActionContainer
{
public:
    virtual ~ITRVActionContainer() = default;
    /// Null when there is no such action.
    virtual ITRVAction* getAction(const QString& id) = 0;
};

/// The service of one screen. One screen may implement several of the interfaces below.
class HOST_API ITRVUIService
{
public:
    virtual ~ITRVUIService() = default;
    /// The data service behind the screen, or null.
    virtual ITRVService* getService() = 0;
    /// Null when the screen has no such frame.
    virtual ITRVFrame* findFrame(const QString& frameId) = 0;
};

class HOST_API IPMXUIService : public virtual ITRVUIService
{};

class HOST_API IPMXJobUIService : public virtual IPMXUIService
{};

class HOST_API IPMXBidUIService : public virtual IPMXUIService
{};

class HOST_API IPMXBidSumUIService : public virtual IPMXUIService
{};

class HOST_API IPMXBuildingSumUIService : public virtual IPMXUIService
{};

class HOST_API IVTEHTNBuildingSumUIService : public virtual IPMXBuildingSumUIService
{};

class HOST_API IVTEHTWBuildingSumUIService : public virtual IPMXBuildingSumUIService
{};

class HOST_API IRKAJobCompareUIService : public virtual IPMXJobUIService
{};

class HOST_API IRKABidSumCompareUIService : public virtual IPMXBidSumUIService
{};

class HOST_API IRKAJSBidSumCompareUIService : public virtual IPMXBidSumUIService
{};
