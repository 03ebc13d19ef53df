#pragma once

/// Whether a host object implements an interface. False for null.
template <class Interface, class Object>
bool is(Object* object)
{
    return dynamic_cast<Interface*>(object) != nullptr;
}
