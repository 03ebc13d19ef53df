/*
 * Keeps the list of handlers that a grid consults for its cells. Handlers stay in the order they
 * were added, and each takes over the data source of the handler it joins.
 */
#include "common/Faults.h"

#include <HostGridEvents.h>

#include <algorithm>

TRVGridEventHandler::TRVGridEventHandler(const MBTGridDataSource* dataSource) : m_dataSource(dataSource)
{
    standin::hostCall();
}

void TRVGridEventHandler::addHandler(TRVGridEventHandler* handler)
{
    standin::hostCall();
    // Adding a handler twice keeps its first place.
    if (std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end())
        return;
    m_handlers.push_back(handler);
    handler->m_dataSource = m_dataSource;
}

void TRVGridEventHandler::removeHandler(TRVGridEventHandler* handler)
{
    m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), handler), m_handlers.end());
}

void TRVGridEventHandler::onQueryCellValue(MBTCustomRowNode*, int, MBTField, MBTRecord, QVariant&, bool&)
{
    standin::hostCall();
}
