#pragma once

#include "HostFrameExtensions.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class HOST_API ITRVUIPlugin
{
public:
    virtual ~ITRVUIPlugin() = default;
    /// Null when nothing is registered for the frame.
    virtual ITRVFrameExtension* getFrameExtension(const QString& frameId) = 0;
};

class HOST_API TRVUIPlugin : public QObject, public ITRVUIPlugin
{
public:
    ITRVFrameExtension* getFrameExtension(const QString& frameId) override;

    /// In the order of registration.
    QStringList registeredFrames() const;

protected:
    /// Owns the extension once it has returned. If it throws, the extension is still the caller's.
    void doRegisterExtension(const QString& frameId, TRVFrameExtension* extension);

private:
    std::vector<std::pair<QString, std::unique_ptr<TRVFrameExtension>>> m_extensions;
};

class HOST_API PMXBaseClass
{};

class HOST_API PMXUIPlugin : public TRVUIPlugin, public PMXBaseClass
{
public:
    explicit PMXUIPlugin(ITRVUIService* screen);

protected:
    ITRVUIService* uiService() const { return m_screen; }

private:
    ITRVUIService* m_screen;
};

class HOST_API ITRVUIPluginFacade
{
public:
    virtual ~ITRVUIPluginFacade() = default;
    /// The host owns the result, which may be null.
    virtual ITRVUIPlugin* createUIPlugin(ITRVUIService* screen) = 0;
};

class HOST_API IRKAUIPluginFacade : public ITRVUIPluginFacade
{};
