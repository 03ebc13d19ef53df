#pragma once

#include <HostUIPlugins.h>

#include <memory>

/// The region's plug-in for one kind of screen. All that it does is register the screen's frame extensions.
class RKAQelvarUIPlugin : public PMXUIPlugin
{
public:
    using PMXUIPlugin::PMXUIPlugin;

    virtual void registerExtensions() = 0;

protected:
    template <class Extension>
    void add(QString (*frameURL)())
    {
        // The host owns the extension only once it is registered.
        auto extension = std::make_unique<Extension>(uiService());
        doRegisterExtension(frameURL(), extension.get());
        static_cast<void>(extension.release());
    }
};
