#include "common/Journal.h"
#include "services/Services.h"

#include <HostNames.h>
#include <HostNormConversion.h>

#include <cmath>

using standin::hostCall;

bool standin::NormItemService::multiply(MBTRecord normItem, double factor)
{
    if (normItem.asInteger("IsLocked") != 0)
        return false;

    const double rate = fRound(normItem.asFloat("Rate") * factor, 2, 1e-9);
    const double amount = fRound(rate * normItem.asFloat("Quantity"), 2, 1e-9);
    if (!std::isfinite(amount))
        return false;

    normItem.setAsFloat("Rate", rate);
    normItem.setAsFloat(pfnAmount, amount);
    return true;
}

void HJRKNormConvItem::setConvRemark(const QString& remark)
{
    hostCall();
    m_remark = remark;
}

QString HJRKNormConvItem::getConvRemark() const
{
    hostCall();
    return m_remark;
}

void HJRKNormConvItem::setConvShortRemark(const QString& remark)
{
    hostCall();
    m_shortRemark = remark;
}

QString HJRKNormConvItem::getConvShortRemark() const
{
    hostCall();
    return m_shortRemark;
}

void HJRKNormConvItem::setAddToDesc(bool add)
{
    hostCall();
    m_addToDesc = add;
}

bool HJRKNormConvItem::getAddToDesc() const
{
    hostCall();
    return m_addToDesc;
}

void HJRKNormFactorConvItem::setValue(double factor)
{
    hostCall();
    m_factor = factor;
}

double HJRKNormFactorConvItem::getValue() const
{
    hostCall();
    return m_factor;
}

QString HJRKNormFactorConvItem::toString() const
{
    return '*' + QString::number(getValue());
}

HJRKNormConvItemHandler::HJRKNormConvItemHandler(HJRKNormConvItem* item) noexcept : m_item(item) {}

HJRKNormConvItemHandler::~HJRKNormConvItemHandler()
{
    if (m_needFree)
        delete m_item;
}

void HJRKNormConvItemHandler::setNeedFreeConvItem(bool needFree) noexcept
{
    m_needFree = needFree;
}

PMXNormFactorConvItemHandler::PMXNormFactorConvItemHandler(IPMXNormItemService* service,
                                                           HJRKNormFactorConvItem* item) noexcept
    : HJRKNormConvItemHandler(item), m_service(service), m_factorItem(item)
{
}

bool PMXNormFactorConvItemHandler::execute(MBTRecord normItem)
{
    return m_service->multiply(std::move(normItem), m_factorItem->getValue());
}

void PMXNormConvManager::addCustomConvWithShortRemark(MBTRecord normItem, PMXConvReason reason,
                                                      const QString& conversion, const QString& remark,
                                                      const QString& shortRemark, bool addToDesc, const QString& source,
                                                      bool automatic, const QString& group)
{
    normItem.setAsString("ConvRemark", normItem.asString("ConvRemark") + remark);
    if (addToDesc)
        normItem.setAsString(pfnDescription, normItem.asString(pfnDescription) + shortRemark);
    standin::journal().conversions.push_back(
        {int(reason), conversion, remark, shortRemark, addToDesc, source, automatic, group});
}
