#pragma once

#include <HostSubPlugins.h>

// The checks by which the region refuses a project. Each refuses in the form that its host interface expects. A project
// that passes leaves the out-parameter as it came, since another party may already have refused it.

/// Refuses a job on the 2020 norm series or under the old tax rate, with a message for the host to show.
class RKAQelvarJobCanTransferRKAPlugin final : public IPMXJobCanTransferRKAPlugin
{
public:
    void checkCanTransfer(IPMXService* service, QString& message) override;
};

/// The same for a bid.
class RKAQelvarBidCanTransferRKAPlugin final : public IPMXCanBidTransferRKAPlugin
{
public:
    void checkCanTransfer(IPMXService* service, QString& message) override;
    virtual ~RKAQelvarBidCanTransferRKAPlugin() = default;
};

/// Refuses a job under the old tax rate, with a tip.
class RKAQelvarPMXQueryCanAddJobToBidPluginEx final : public IPMXQueryCanAddJobToBidPluginEx
{
public:
    void queryCanAddJobToBid(MBTModel job, bool& canAdd) override;
};

/// Refuses two projects that are not priced alike, or one under the old tax rate, with a tip for the first reason.
class RKAQelvarBuildNewCompareRKAPlugin final : public IRKABuildNewCompareRKAPlugin
{
public:
    void checkCanBuildNewCompare(MBTModel first, MBTModel second, bool& ok) override;
};

/// Refuses a job under the old tax rate by throwing PMXException.
class RKAQelvarCustomJobModelBuildPlugin final : public IRKACustomJobModelBuildPlugin
{
public:
    void buildCustomJobModel(IPMXService* service, MBTRecord node, MBTModel source, MBTModel job) override;
};
