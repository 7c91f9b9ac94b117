#pragma once

#include <glib-object.h>

#include <memory>

namespace platform {

struct GObjectUnref
{
    void operator()(gpointer object) const
    {
        if (object)
            g_object_unref(object);
    }
};

// Owns one reference to a GObject (GMime's objects are GObjects).
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

} // namespace platform
