#pragma once

#include <HostUtils.h>

namespace standin {

/// What the stand-in throws when it is misused or its data are broken.
class HostError : public TRVException
{
public:
    using TRVException::TRVException;
};

/// What the stand-in throws when a FaultAt tells it to.
class InjectedFault : public TRVException
{
public:
    using TRVException::TRVException;
};

/// Marks the start of a host operation that may fail. Operations that only clean up do not call it.
void hostCall();

/// While it lives, the host's n-th call from now (counted from 1) throws InjectedFault.
class FaultAt
{
public:
    explicit FaultAt(int call);
    ~FaultAt();
    Q_DISABLE_COPY(FaultAt)

    bool wasReached() const;
};

} // namespace standin
