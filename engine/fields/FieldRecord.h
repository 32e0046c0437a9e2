#pragma once

#include "engine/fields/FieldIO.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

namespace fields_detail
{

// Stands in for a visitor when asking whether a type declares its fields.
struct FieldProbe
{
    template <class T> void operator()(const char*, T&) {}
};

// One address per type, so the copier can check that src and dst declared the same field list.
template <class T> const void* FieldTypeTag()
{
    static const char tag = 0;
    return &tag;
}

} // namespace fields_detail

/// A record: a type that declares its authored fields once in a member template
/// `template <class V> void Fields(V& v) { v("speed", speed); ... }`.
template <class T>
concept FieldRecord = std::is_class_v<T> && requires(T& record, fields_detail::FieldProbe& probe)
{
    record.Fields(probe);
};

/// Reads the declared fields of one record from a JSON object. A declared key missing from the object
/// leaves its field as it is; the keys used are remembered for the unknown-key check.
class FieldReader
{
public:
    /// Reads from object (already known to be a JSON object).
    FieldReader(const Json& object, ReadContext& context) : object(object), context(context) {}

    /// Reads one field when its key is present.
    template <class T> void operator()(const char* key, T& field)
    {
        declared.push_back(key);
        auto it = object.find(key);
        if (it == object.end()) return;
        FieldPath::Scope scope(context.path, std::string(key));
        FieldIO<T>::Read(*it, field, context);
    }

    /// Fails on the first key of the object that no field declared.
    void CheckUnknownKeys() const
    {
        for (auto it = object.begin(); it != object.end(); ++it)
        {
            bool known = false;
            for (std::string_view key : declared)
                known = known || key == it.key();
            if (!known) context.Fail("unknown key \"" + it.key() + "\"");
        }
    }

private:
    const Json& object;
    ReadContext& context;
    std::vector<std::string_view> declared;
};

/// Writes the declared fields of one record into a JSON object, in declaration order.
class FieldWriter
{
public:
    /// Starts an empty object.
    explicit FieldWriter(WriteContext& context) : context(context), object(Json::object()) {}

    /// Writes one field.
    template <class T> void operator()(const char* key, const T& field)
    {
        object[key] = FieldIO<T>::Write(field, context);
    }

    /// The object written so far (moved out).
    Json TakeResult() { return std::move(object); }

private:
    WriteContext& context;
    Json object;
};

/// Copies the declared fields of one record onto another of the same type, each through its FieldIO Copy.
/// The source's field addresses are collected first, then the destination is visited in lockstep: the
/// same type declares the same fields in the same order.
class FieldCopier
{
public:
    /// Copies every declared field of src onto dst. Fields not declared are left alone in dst.
    template <class R> static void Run(const R& src, R& dst, CopyContext& context)
    {
        if (&src == &dst) return;
        Collector collector;
        // Fields() is non-const so one declaration serves every visitor; the collector only takes addresses.
        const_cast<R&>(src).Fields(collector);
        FieldCopier copier(collector.fields, context);
        dst.Fields(copier);
        if (copier.next != copier.sources.size())
            throw std::logic_error("a record declared different fields for the copy source and destination");
    }

    /// Copies the next source field onto this destination field.
    template <class T> void operator()(const char* key, T& field)
    {
        if (next >= sources.size() || sources[next].type != fields_detail::FieldTypeTag<T>())
            throw std::logic_error(std::string("a record declared different fields for the copy source and "
                                               "destination, at \"") +
                                   key + "\"");
        const T& source = *static_cast<const T*>(sources[next].address);
        ++next;
        FieldIO<T>::Copy(source, field, context);
    }

private:
    struct SourceField
    {
        const void* address;
        const void* type;
    };

    struct Collector
    {
        std::vector<SourceField> fields;

        template <class T> void operator()(const char*, T& field)
        {
            fields.push_back({&field, fields_detail::FieldTypeTag<T>()});
        }
    };

    FieldCopier(const std::vector<SourceField>& sources, CopyContext& context)
        : sources(sources), context(context)
    {
    }

    const std::vector<SourceField>& sources;
    CopyContext& context;
    size_t next = 0;
};

/// Reads a record from a JSON object, overlaying it: each declared key present is read, a missing key keeps
/// the field's current value, and with context.rejectUnknownKeys an undeclared key is an error.
template <class R> void ReadRecord(const Json& json, R& record, ReadContext& context)
{
    static_assert(FieldRecord<R>, "ReadRecord needs a type with a Fields(V&) member template");
    if (!json.is_object()) context.Fail("expected an object");
    FieldReader reader(json, context);
    record.Fields(reader);
    if (context.rejectUnknownKeys) reader.CheckUnknownKeys();
}

/// ReadRecord with a plain context (no file name, unknown keys ignored).
template <class R> void ReadRecord(const Json& json, R& record)
{
    ReadContext context;
    ReadRecord(json, record, context);
}

/// Writes every declared field of a record, in declaration order.
template <class R> Json WriteRecord(const R& record, WriteContext& context)
{
    static_assert(FieldRecord<R>, "WriteRecord needs a type with a Fields(V&) member template");
    FieldWriter writer(context);
    // Fields() is non-const so one declaration serves reading too. The writer only reads through the
    // references it is handed, so the record is never modified through this cast.
    const_cast<R&>(record).Fields(writer);
    return writer.TakeResult();
}

/// WriteRecord with a plain context.
template <class R> Json WriteRecord(const R& record)
{
    WriteContext context;
    return WriteRecord(record, context);
}

/// Copies every declared field of src onto dst, field by field.
template <class R> void CopyRecord(const R& src, R& dst, CopyContext& context)
{
    static_assert(FieldRecord<R>, "CopyRecord needs a type with a Fields(V&) member template");
    FieldCopier::Run(src, dst, context);
}

/// CopyRecord with a plain context.
template <class R> void CopyRecord(const R& src, R& dst)
{
    CopyContext context;
    CopyRecord(src, dst, context);
}

/// Records nested in other fields. Overlaid like the outermost record, unless context.replaceNestedRecords
/// asks for the record to be read onto a fresh value-initialised instance and assigned whole.
template <class T> struct FieldIO<T, std::enable_if_t<FieldRecord<T>>>
{
    /// Reads a nested record.
    static void Read(const Json& json, T& value, ReadContext& context)
    {
        if (!context.replaceNestedRecords)
        {
            ReadRecord(json, value, context);
            return;
        }
        T fresh{};
        ReadRecord(json, fresh, context);
        value = std::move(fresh);
    }
    /// Writes a nested record.
    static Json Write(const T& value, WriteContext& context) { return WriteRecord(value, context); }
    /// Copies a nested record field by field.
    static void Copy(const T& src, T& dst, CopyContext& context) { FieldCopier::Run(src, dst, context); }
};

} // namespace engine
