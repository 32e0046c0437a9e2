#pragma once

#include "engine/fields/Fields.h"

#include <string>

namespace Oru
{

/// The screen's safe rectangle as the host reports it, in pixels.
struct SafeArea
{
    /// Left edge.
    int left = 0;
    /// Top edge.
    int top = 0;
    /// Right edge.
    int right = 0;
    /// Bottom edge.
    int bottom = 0;

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("left", left);
        v("top", top);
        v("right", right);
        v("bottom", bottom);
    }
    /// The record's JSON.
    std::string ToString() const { return engine::RecordToJsonText(*this); }
};

} // namespace Oru
