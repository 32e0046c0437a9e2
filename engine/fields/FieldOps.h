#pragma once

#include "engine/fields/FieldRecord.h"

#include <functional>

namespace engine
{

/// A record's field operations behind void pointers, for registries that hold many component types.
struct FieldOps
{
    /// Overlays the object from JSON (ReadRecord).
    std::function<void(void* object, const Json& json, ReadContext& context)> read;
    /// Writes the object's declared fields (WriteRecord).
    std::function<Json(const void* object, WriteContext& context)> write;
    /// Copies the declared fields of src onto dst (CopyRecord).
    std::function<void(const void* src, void* dst, CopyContext& context)> copy;
};

/// The field operations of record type R; the pointers handed to them must point at an R.
template <class R> FieldOps MakeFieldOps()
{
    static_assert(FieldRecord<R>, "MakeFieldOps needs a type with a Fields(V&) member template");
    FieldOps ops;
    ops.read = [](void* object, const Json& json, ReadContext& context)
    { ReadRecord(json, *static_cast<R*>(object), context); };
    ops.write = [](const void* object, WriteContext& context)
    { return WriteRecord(*static_cast<const R*>(object), context); };
    ops.copy = [](const void* src, void* dst, CopyContext& context)
    { CopyRecord(*static_cast<const R*>(src), *static_cast<R*>(dst), context); };
    return ops;
}

} // namespace engine
