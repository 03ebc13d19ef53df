#pragma once

#include <HostSubPlugins.h>

#include <algorithm>
#include <utility>

// A host list is named by its owner and its getter. A null owner is a host object that lacks the interface, and so has
// no such list. Other parties' entries always stay in place and in order.

template <class Owner, class Interface>
using ListGetter = PMXExtensionList<Interface>& (Owner::*)();

template <class Owner, class Interface, class Plugin>
void appendIfAbsent(Owner* owner, ListGetter<Owner, Interface> getList, Plugin* plugin)
{
    if (!owner)
        return;
    PMXExtensionList<Interface>& list = (owner->*getList)();
    if (std::find(list.begin(), list.end(), plugin) == list.end())
        list.push_back(plugin);
}

template <class Owner, class Interface, class Plugin>
void eraseFromList(Owner* owner, ListGetter<Owner, Interface> getList, Plugin* plugin)
{
    if (!owner || !plugin)
        return;
    PMXExtensionList<Interface>& list = (owner->*getList)();
    const auto entry = std::find(list.begin(), list.end(), plugin);
    if (entry != list.end())
        list.erase(entry);
}

/// Deletes through the concrete class, since one of the host's interfaces has no virtual destructor.
template <class Owner, class Interface, class Plugin>
void eraseAndDelete(Owner* owner, ListGetter<Owner, Interface> getList, Plugin*& plugin)
{
    eraseFromList(owner, getList, plugin);
    delete std::exchange(plugin, nullptr);
}
