#include "screens/OwnedHandler.h"

void HandlerPerAttach::attach(TRVGridEventHandler* hostHandler, const HandlerFactory& create)
{
    if (m_handler)
        return;

    // Held only once it is in the chain, or a failed attach would turn every later one into a no-op.
    std::unique_ptr<TRVGridEventHandler> handler = create();
    hostHandler->addHandler(handler.get());
    m_handler = std::move(handler);
}

void HandlerPerAttach::detach(TRVGridEventHandler* hostHandler)
{
    if (!m_handler)
        return;
    hostHandler->removeHandler(m_handler.get());
    m_handler.reset();
}

void LastingHandler::attach(TRVGridEventHandler* hostHandler, const HandlerFactory& create)
{
    if (!m_handler)
        m_handler = create();
    hostHandler->addHandler(m_handler.get());
}

void LastingHandler::detach(TRVGridEventHandler* hostHandler)
{
    if (m_handler)
        hostHandler->removeHandler(m_handler.get());
}
