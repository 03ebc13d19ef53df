/*
 * Makes a chosen host call fail: FaultAt sets one shared countdown, hostCall lowers it and throws
 * at zero, and the destructor disarms it.
 */
#include "common/Faults.h"

namespace standin {

namespace {
int callsUntilFault = 0;
}

void hostCall()
{
    // Zero also means disarmed, so calls after the fault pass. With 2, the first call leaves 1 and
    // the second throws.
    if (callsUntilFault > 0 && --callsUntilFault == 0)
        throw InjectedFault("injected fault");
}

FaultAt::FaultAt(int call)
{
    callsUntilFault = call;
}

FaultAt::~FaultAt()
{
    callsUntilFault = 0;
}

bool FaultAt::wasReached() const
{
    return callsUntilFault == 0;
}

} // namespace standin

TRVException::TRVException(const QString& message, int code) : m_message(message.toUtf8()), m_code(code) {}

const char* TRVException::what() const noexcept
{
    return m_message.constData();
}

QString TRVException::message() const
{
    return QString::fromUtf8(m_message);
}

int TRVException::code() const
{
    return m_code;
}

PMXException::PMXException(const QString& message, int code) : HJRKException(message, code) {}

PMXException::~PMXException() = default;
