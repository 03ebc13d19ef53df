#pragma once

#include "common/Installation.h"
#include "common/Journal.h"
#include "loader/Sample.h"
#include "services/ProjectPlugins.h"

#include <HostFrameURLs.h>
#include <HostNames.h>

#include <QTest>

using namespace standin;

/// A sample screen that is open with the plug-in.
struct OpenSample : SampleScreen
{
    OpenSample(const LoadedPlugin& plugin, const QString& name) : SampleScreen(name) { open(plugin); }
};

/// A data service and the host's own project plug-in, with the region's plug-ins registered beside them.
template <class Service, class HostPlugin>
struct Registered
{
    explicit Registered(const LoadedPlugin& plugin) : registration(*plugin.services, service, &host) {}

    Service service;
    HostPlugin host;
    Registration registration;
};

using BudgetJob = Registered<JobService<IRKAYSJobService>, BudgetJobPlugin>;
using BudgetBid = Registered<BidService<IRKAYSBidService>, BidPlugin>;

/// A model that has just these options.
inline MBTModel modelWith(const QVariantMap& options)
{
    return makeModel({makeRecord(ptnOption, options).table()});
}

/// QVariant's own comparison converts, and so takes 12.5 for "12.5" and an empty value for an empty text.
inline QString typed(const QVariant& value)
{
    return value.isValid() ? QString("%1(%2)").arg(value.typeName(), value.toString()) : "empty";
}

/// The message of the exception that `action` throws, or an empty text.
template <class Exception = HostError, class Action>
QString thrownBy(Action action)
{
    try {
        action();
    } catch (const Exception& error) {
        return error.message();
    }
    return {};
}
