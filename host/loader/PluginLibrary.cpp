/*
 * Loads a plug-in library, looks up its three entry points by name and wraps the raw facade
 * pointers they return in owning pointers. LoadedPlugin runs the start-up in order: load, start
 * the engine, then fetch both facades.
 */
#include "loader/PluginLibrary.h"

#include "common/Faults.h"
#include "common/Installation.h"

#include <cstdlib>
#include <cxxabi.h>

namespace standin {

PluginLibrary::PluginLibrary(const QString& path) : m_library(path)
{
    if (!m_library.load())
        throw HostError(m_library.errorString());
    m_initEngine = resolve<void>("initEngine");
    m_serviceFacade = resolve<IRKAServicePluginFacade*>("getRKAServicePluginFacade");
    m_uiFacade = resolve<IRKAUIPluginFacade*>("getRKAUIPluginFacade");
}

template <class Result>
PluginLibrary::Export<Result> PluginLibrary::resolve(const char* name)
{
    const QFunctionPointer function = m_library.resolve(name);
    if (!function)
        throw HostError(QString("%1 does not export %2").arg(m_library.fileName(), name));
    // The cast is unchecked, so Result must match what the library's function really returns.
    return reinterpret_cast<Export<Result>>(function);
}

void PluginLibrary::initEngine(const QString& installPath) const
{
    m_initEngine(installPath);
}

std::unique_ptr<IRKAServicePluginFacade> PluginLibrary::serviceFacade(const QString& installPath) const
{
    return std::unique_ptr<IRKAServicePluginFacade>(m_serviceFacade(installPath));
}

std::unique_ptr<IRKAUIPluginFacade> PluginLibrary::uiFacade(const QString& installPath) const
{
    return std::unique_ptr<IRKAUIPluginFacade>(m_uiFacade(installPath));
}

LoadedPlugin::LoadedPlugin(const QString& path) : library(path)
{
    // The installation path must be set by now, as all three calls receive it.
    library.initEngine(installPath());
    services = library.serviceFacade(installPath());
    screens = library.uiFacade(installPath());
}

QString className(const std::type_info& type)
{
    // __cxa_demangle returns a buffer from malloc, so it is released with free, not delete.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name.get();
}

} // namespace standin
