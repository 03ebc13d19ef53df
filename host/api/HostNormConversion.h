#pragma once

#include "HostTables.h"

class HOST_API IPMXNormItemService
{
public:
    virtual ~IPMXNormItemService() = default;
    /// Multiplies the item's prices. False when the item is left as it was.
    virtual bool multiply(MBTRecord normItem, double factor) = 0;
};

class HOST_API HJRKNormConvItem
{
public:
    virtual ~HJRKNormConvItem() = default;

    void setConvRemark(const QString& remark);
    QString getConvRemark() const;
    void setConvShortRemark(const QString& remark);
    QString getConvShortRemark() const;
    /// Whether the short remark is added to the norm item's description.
    void setAddToDesc(bool add);
    bool getAddToDesc() const;

private:
    QString m_remark;
    QString m_shortRemark;
    bool m_addToDesc = false;
};

class HOST_API HJRKNormFactorConvItem : public HJRKNormConvItem
{
public:
    void setValue(double factor);
    double getValue() const;
    QString toString() const;

private:
    double m_factor = 1.0;
};

/// Once constructed, a handler deletes its item with itself, unless it is told not to.
class HOST_API HJRKNormConvItemHandler
{
public:
    explicit HJRKNormConvItemHandler(HJRKNormConvItem* item) noexcept;
    virtual ~HJRKNormConvItemHandler();
    Q_DISABLE_COPY(HJRKNormConvItemHandler)

    void setNeedFreeConvItem(bool needFree) noexcept;

private:
    HJRKNormConvItem* m_item;
    bool m_needFree = true;
};

class HOST_API PMXNormFactorConvItemHandler : public HJRKNormConvItemHandler
{
public:
    PMXNormFactorConvItemHandler(IPMXNormItemService* service, HJRKNormFactorConvItem* item) noexcept;

    /// Returns whether the conversion was applied.
    bool execute(MBTRecord normItem);

private:
    IPMXNormItemService* m_service;
    HJRKNormFactorConvItem* m_factorItem;
};

enum class PMXConvReason { Custom = 100 };

class HOST_API PMXNormConvManager
{
public:
    void addCustomConvWithShortRemark(MBTRecord normItem, PMXConvReason reason, const QString& conversion,
                                      const QString& remark, const QString& shortRemark, bool addToDesc,
                                      const QString& source, bool automatic, const QString& group);
};
