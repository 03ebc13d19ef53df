#pragma once

#include <HostServices.h>
#include <PMXQelvarUtils.h>

/// The rate method, and the unit-price form, whose prices include tax.
constexpr int fullCostMethod = 2;

/// The rate-method gate. Never keep its answer: the method can change while a screen is open.
inline bool isFullCost(IPMXJobService* job)
{
    return PMXQelvarUtils::getRateMethod(job) == fullCostMethod;
}

/// Whether the project is priced from the norms, as a budget. False without a service.
inline bool isNormPriced(IPMXService* service)
{
    constexpr int normPricedProjectKind = 2;
    return service && service->getProject()->getProjectKind() == normPricedProjectKind;
}
