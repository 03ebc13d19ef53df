#pragma once

#include <HostGridEvents.h>

#include <functional>
#include <memory>

// The two ways in which an extension owns a grid event handler. Either deletes a handler that it still holds when it is
// destroyed, and relies on the host to have detached the grid by then.

using HandlerFactory = std::function<std::unique_ptr<TRVGridEventHandler>()>;

/// A handler that lives from an attach to the next detach.
class HandlerPerAttach
{
public:
    void attach(TRVGridEventHandler* hostHandler, const HandlerFactory& create);
    void detach(TRVGridEventHandler* hostHandler);

private:
    std::unique_ptr<TRVGridEventHandler> m_handler;
};

/// A handler that is created at the first attach, and joins the chain again at every later one.
class LastingHandler
{
public:
    void attach(TRVGridEventHandler* hostHandler, const HandlerFactory& create);
    void detach(TRVGridEventHandler* hostHandler);

private:
    std::unique_ptr<TRVGridEventHandler> m_handler;
};
