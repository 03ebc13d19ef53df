#pragma once

#include "HostExport.h"

#include <QByteArray>
#include <QString>

#include <exception>

class MBTModel;
class QJsonObject;
class QTime;
class QWidget;

/// Where `word` starts in `text`, counted from 0; -1 when it is absent.
HOST_API int pos(const QString& word, const QString& text);
/// Replaces every occurrence, minding letter case.
HOST_API QString stringReplace(const QString& text, const QString& before, const QString& after);
HOST_API bool fileExists(const QString& path);

/// Rounds half away from zero. A value within `tolerance` of the half counts as the half.
HOST_API double fRound(double value, int decimals, double tolerance);
HOST_API bool isZero(double value, double tolerance);
/// After the point of `format`, a "0" is a digit that is always shown and a "#" one that is shown when needed.
HOST_API QString formatFloat(const QString& format, double value);

class HOST_API PMXStrUtils
{
public:
    static QString getFmtFloat(double value, const QString& format);
};

/// A region's folders. Each ends with a separator.
class HOST_API PMXInstallPathUtils
{
public:
    static QString getRKARegionPath(const QString& regionKey, const QString& regionSubKey);
    static QString getRegionMBTPath(const QString& regionKey, const QString& regionSubKey);
    static QString getRegionNXFPath(const QString& regionKey, const QString& regionSubKey);
};

class HOST_API PMXShellInstallPathUtils
{
public:
    static QString getKZTRegionPath(const QString& regionKey, const QString& regionSubKey);
};

class HOST_API RKAUtils
{
public:
    /// 1 for a budget audit, 2 for a settlement.
    static int getAuditingProductType(MBTModel model);
    static bool isSSAVTTaxMethod(MBTModel model);
    static bool isSDAVTTaxMethod(MBTModel model);
};

class HOST_API RKAAuditingDBHTUtils
{
public:
    /// 0 for a job that is settled within its contract.
    static int getjobJSHTType(MBTModel model);
};

class HOST_API PMXUserActionLogUtils
{
public:
    static void dologAction(QTime start, QTime end, const QString& action, QJsonObject& details);
};

class HOST_API ZVFMessageBox
{
public:
    static void tip(const QString& text, QWidget* parent, bool flag);
};

class HOST_API HJRKMessageBox
{
public:
    static void tip(const QString& text, QWidget* parent, bool flag, const QString& detail);
    static void sucess(const QString& text, QWidget* parent, const QString& detail);
};

/// The message boxes that frame extensions and dialogs inherit.
class HOST_API ITRVMessageBoxIntf
{
public:
    virtual void tip(const QString& text);
    virtual void sucess(const QString& text);
    virtual void warn(const QString& text);
    virtual void error(const QString& text);
    virtual void network(const QString& text);
    virtual void confirm(const QString& text);
    virtual void crush(const QString& text);
    virtual void link(const QString& text);

protected:
    ~ITRVMessageBoxIntf() = default;
};

class HOST_API TRVException : public std::exception
{
public:
    explicit TRVException(const QString& message, int code = 0);

    const char* what() const noexcept override;
    QString message() const;
    int code() const;

private:
    QByteArray m_message;
    int m_code;
};

class HOST_API HJRKException : public TRVException
{
public:
    using TRVException::TRVException;
};

class HOST_API PMXException : public HJRKException
{
public:
    PMXException(const QString& message, int code);
    ~PMXException() override;
};
