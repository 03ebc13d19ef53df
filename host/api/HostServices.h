#pragma once

#include "HostSubPlugins.h"
#include "HostTables.h"

// The data services. One object may implement several of these interfaces, so their bases are virtual.
// No getter here returns a null pointer.

class IPMXNormItemService;

class HOST_API IPMXJobInfo
{
public:
    virtual ~IPMXJobInfo() = default;
    virtual int getJobKind() = 0;
};

class HOST_API IPMXRegionInfo
{
public:
    virtual ~IPMXRegionInfo() = default;
    virtual QString regionKey() = 0;
    virtual QString regionSubKey() = 0;
};

class HOST_API IPMXProject
{
public:
    virtual ~IPMXProject() = default;
    virtual MBTModel getModel() = 0;
    virtual int getProjectKind() = 0;
    virtual IPMXJobInfo* getJobInfo() = 0;
    /// Level 0 is the record of the bid itself. It may be empty.
    virtual MBTRecord getBidRecord(int level) = 0;
};

class HOST_API ITRVService
{
public:
    virtual ~ITRVService() = default;
};

class HOST_API IPMXService : public virtual ITRVService
{
public:
    virtual IPMXProject* getProject() = 0;
    virtual IPMXRegionInfo* getRegionInfo() = 0;
};

class HOST_API IPMXJobService : public virtual IPMXService
{
public:
    virtual IPMXNormItemService* getNormItemService() = 0;
};

class HOST_API IRKAYSJobService : public virtual IPMXJobService
{};

class HOST_API IRKAJSHTNJobService : public virtual IPMXJobService
{};

class HOST_API IRKAJSHTWJobService : public virtual IPMXJobService
{};

class HOST_API IPMXBidService : public virtual IPMXService
{};

class HOST_API IPMXBidTransfer
{
public:
    virtual ~IPMXBidTransfer() = default;
    virtual PMXExtensionList<IPMXCanBidTransferRKAPlugin>& getCanBidTransferRKAPlugins() = 0;
};

class HOST_API IRKABidService : public virtual IPMXBidService
{
public:
    virtual IPMXBidTransfer* getBidTransfer() = 0;
};

class HOST_API IRKAYSBidService : public virtual IRKABidService
{};

class HOST_API IRKAJSBidService : public virtual IRKABidService
{};

class HOST_API IRKANewJobService : public virtual ITRVService
{
public:
    virtual PMXExtensionList<IRKABuildNewCompareRKAPlugin>& getBuildNewCompareRKAPlugins() = 0;
};

class HOST_API IPMXUpdateService : public virtual ITRVService
{
public:
    virtual PMXExtensionList<IPMXAfterJobUpdatePlugin>& getAfterJobUpdatePlugins() = 0;
};

class HOST_API IRKAUpdateService : public virtual IPMXUpdateService
{
public:
    virtual PMXExtensionList<IRKAAuditUpdatePlugin>& getAuditUpdatePlugins() = 0;
    virtual PMXExtensionList<IRKACustomJobModelBuildPlugin>& getCustomJobModelBuildPlugins() = 0;
};
