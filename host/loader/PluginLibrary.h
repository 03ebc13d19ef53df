#pragma once

#include <HostServicePlugins.h>
#include <HostUIPlugins.h>

#include <QLibrary>

#include <memory>
#include <typeinfo>

namespace standin {

/// The region's library, loaded while this object lives, and reached through its three exports alone.
/// Whatever it handed out must be deleted first.
class PluginLibrary
{
public:
    /// Throws HostError, naming the library or the export that is missing.
    explicit PluginLibrary(const QString& path);

    void initEngine(const QString& installPath) const;
    std::unique_ptr<IRKAServicePluginFacade> serviceFacade(const QString& installPath) const;
    std::unique_ptr<IRKAUIPluginFacade> uiFacade(const QString& installPath) const;

private:
    /// A QLibrary alone leaves its library loaded.
    struct Library : QLibrary
    {
        using QLibrary::QLibrary;
        ~Library() override { unload(); }
    };

    template <class Result>
    using Export = Result (*)(const QString&);

    template <class Result>
    Export<Result> resolve(const char* name);

    Library m_library;
    Export<void> m_initEngine = nullptr;
    Export<IRKAServicePluginFacade*> m_serviceFacade = nullptr;
    Export<IRKAUIPluginFacade*> m_uiFacade = nullptr;
};

/// The library as the host keeps it while it runs: loaded, its engine started, both facades at hand.
struct LoadedPlugin
{
    explicit LoadedPlugin(const QString& path);

    PluginLibrary library;
    std::unique_ptr<IRKAServicePluginFacade> services;
    std::unique_ptr<IRKAUIPluginFacade> screens;
};

QString className(const std::type_info& type);

/// The class of an object that the library handed out. Empty for null.
template <class Interface>
QString classOf(const Interface* object)
{
    return object ? className(typeid(*object)) : QString();
}

} // namespace standin
