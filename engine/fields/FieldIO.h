#pragma once

#include "engine/fields/FieldContext.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine
{

/// How one field type is read from JSON, written to JSON and copied between instances.
/// Specialise it for new field types (fully, or partially with the Enable slot or a requires clause):
///
///     template <> struct FieldIO<Tint> : FieldIOBase<Tint>
///     {
///         static void Read(const Json& json, Tint& value, ReadContext& context);
///         static Json Write(const Tint& value, WriteContext& context);
///         // Copy comes from FieldIOBase (assignment) unless the type needs more.
///     };
///
/// The engine provides bool, every integer type, float, double, std::string, enums, std::vector,
/// std::array, std::map / std::unordered_map with string keys, std::optional, the math types, and records:
/// any type with a member template Fields(V&). A type with no specialisation fails to compile.
/// Do not specialise a record type: it would clash with the record specialisation.
template <class T, class Enable = void> struct FieldIO;

/// Gives a FieldIO specialisation the default Copy: plain assignment.
template <class T> struct FieldIOBase
{
    /// Assigns src to dst.
    static void Copy(const T& src, T& dst, CopyContext&) { dst = src; }
};

namespace fields_detail
{

// "int8", "uint32" and so on: the size names content authors understand, whatever the C++ spelling.
template <class T> constexpr const char* IntegerName()
{
    constexpr bool SIGNED = std::is_signed_v<T>;
    switch (sizeof(T))
    {
    case 1:
        return SIGNED ? "int8" : "uint8";
    case 2:
        return SIGNED ? "int16" : "uint16";
    case 4:
        return SIGNED ? "int32" : "uint32";
    default:
        return SIGNED ? "int64" : "uint64";
    }
}

// Range checks written out by hand: the standard comparison helpers refuse char types.
template <class T> constexpr bool FitsSigned(int64_t value)
{
    if constexpr (std::is_signed_v<T>)
        return value >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
               value <= static_cast<int64_t>(std::numeric_limits<T>::max());
    else
        return value >= 0 &&
               static_cast<uint64_t>(value) <= static_cast<uint64_t>(std::numeric_limits<T>::max());
}

template <class T> constexpr bool FitsUnsigned(uint64_t value)
{
    return value <= static_cast<uint64_t>(std::numeric_limits<T>::max());
}

[[noreturn]] inline void FailOutOfRange(const Json& json, const char* typeName, ReadContext& context)
{
    context.Fail("value " + DumpCompact(json) + " is out of range for " + typeName);
}

// Only enums with a fixed underlying type can hold every value of that type; storing an arbitrary
// integer in any other enum would be undefined.
template <class E>
concept FixedUnderlyingEnum = std::is_enum_v<E> && requires
{
    E{std::underlying_type_t<E>{}};
};

template <class Map> struct StringMapIO
{
    using Value = typename Map::mapped_type;

    static void Read(const Json& json, Map& value, ReadContext& context)
    {
        if (!json.is_object()) context.Fail("expected an object");
        Map items;
        for (auto it = json.begin(); it != json.end(); ++it)
        {
            FieldPath::Scope scope(context.path, it.key());
            Value item{};
            FieldIO<Value>::Read(it.value(), item, context);
            items.insert_or_assign(it.key(), std::move(item));
        }
        value = std::move(items);
    }

    static Json Write(const Map& value, WriteContext& context)
    {
        // Sorted keys, so hashed maps dump the same way on every run.
        std::vector<const typename Map::value_type*> entries;
        entries.reserve(value.size());
        for (const auto& entry : value)
            entries.push_back(&entry);
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        Json out = Json::object();
        for (const auto* entry : entries)
            out[entry->first] = FieldIO<Value>::Write(entry->second, context);
        return out;
    }

    static void Copy(const Map& src, Map& dst, CopyContext& context)
    {
        Map items;
        for (const auto& [key, source] : src)
        {
            Value item{};
            FieldIO<Value>::Copy(source, item, context);
            items.insert_or_assign(key, std::move(item));
        }
        dst = std::move(items);
    }
};

} // namespace fields_detail

/// true / false only; numbers are not taken as booleans.
template <> struct FieldIO<bool> : FieldIOBase<bool>
{
    /// Reads a JSON boolean.
    static void Read(const Json& json, bool& value, ReadContext& context)
    {
        if (!json.is_boolean()) context.Fail("expected a boolean");
        value = json.get<bool>();
    }
    /// Writes a JSON boolean.
    static Json Write(const bool& value, WriteContext&) { return Json(value); }
};

/// Integers of every size. A JSON number with an integral value (3 or 3.0) is taken when it fits;
/// 3.5 or a value outside the type's range is an error.
template <class T>
struct FieldIO<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : FieldIOBase<T>
{
    /// Reads an integral JSON number that fits T.
    static void Read(const Json& json, T& value, ReadContext& context)
    {
        constexpr const char* NAME = fields_detail::IntegerName<T>();
        if (json.is_number_unsigned())
        {
            uint64_t raw = json.get<uint64_t>();
            if (!fields_detail::FitsUnsigned<T>(raw)) fields_detail::FailOutOfRange(json, NAME, context);
            value = static_cast<T>(raw);
            return;
        }
        if (json.is_number_integer())
        {
            int64_t raw = json.get<int64_t>();
            if (!fields_detail::FitsSigned<T>(raw)) fields_detail::FailOutOfRange(json, NAME, context);
            value = static_cast<T>(raw);
            return;
        }
        if (json.is_number_float())
        {
            double raw = json.get<double>();
            if (!std::isfinite(raw) || std::trunc(raw) != raw) context.Fail("expected an integer");
            // Bounds are exact powers of two, so the casts below only see values that fit.
            constexpr double TWO_POW_63 = 9223372036854775808.0;
            constexpr double TWO_POW_64 = 18446744073709551616.0;
            if (raw >= -TWO_POW_63 && raw < TWO_POW_63)
            {
                int64_t whole = static_cast<int64_t>(raw);
                if (!fields_detail::FitsSigned<T>(whole)) fields_detail::FailOutOfRange(json, NAME, context);
                value = static_cast<T>(whole);
                return;
            }
            if (raw >= 0.0 && raw < TWO_POW_64)
            {
                uint64_t whole = static_cast<uint64_t>(raw);
                if (!fields_detail::FitsUnsigned<T>(whole))
                    fields_detail::FailOutOfRange(json, NAME, context);
                value = static_cast<T>(whole);
                return;
            }
            fields_detail::FailOutOfRange(json, NAME, context);
        }
        context.Fail("expected an integer");
    }
    /// Writes a JSON integer.
    static Json Write(const T& value, WriteContext&)
    {
        if constexpr (std::is_signed_v<T>)
            return Json(static_cast<int64_t>(value));
        else
            return Json(static_cast<uint64_t>(value));
    }
};

/// Any finite JSON number that fits a float; written as the float's shortest decimal.
template <> struct FieldIO<float> : FieldIOBase<float>
{
    /// Reads a finite number within float range.
    static void Read(const Json& json, float& value, ReadContext& context)
    {
        if (!json.is_number()) context.Fail("expected a number");
        double raw = json.get<double>();
        if (!std::isfinite(raw)) context.Fail("expected a finite number");
        if (std::fabs(raw) > static_cast<double>(FLT_MAX))
            fields_detail::FailOutOfRange(json, "float", context);
        value = static_cast<float>(raw);
    }
    /// Writes the shortest decimal that reads back as the same float.
    static Json Write(const float& value, WriteContext&) { return FloatToJson(value); }
};

/// Any finite JSON number.
template <> struct FieldIO<double> : FieldIOBase<double>
{
    /// Reads a finite number.
    static void Read(const Json& json, double& value, ReadContext& context)
    {
        if (!json.is_number()) context.Fail("expected a number");
        double raw = json.get<double>();
        if (!std::isfinite(raw)) context.Fail("expected a finite number");
        value = raw;
    }
    /// Writes the shortest decimal that reads back as the same double.
    static Json Write(const double& value, WriteContext&) { return DoubleToJson(value); }
};

/// A JSON string.
template <> struct FieldIO<std::string> : FieldIOBase<std::string>
{
    /// Reads a JSON string.
    static void Read(const Json& json, std::string& value, ReadContext& context)
    {
        if (!json.is_string()) context.Fail("expected a string");
        value = json.get_ref<const std::string&>();
    }
    /// Writes a JSON string.
    static Json Write(const std::string& value, WriteContext&) { return Json(value); }
};

/// Enums as their underlying integer, so renaming an enumerator keeps old files readable.
/// The enum needs a fixed underlying type (every enum class has one).
template <class T> struct FieldIO<T, std::enable_if_t<std::is_enum_v<T>>> : FieldIOBase<T>
{
    static_assert(fields_detail::FixedUnderlyingEnum<T>,
                  "give the enum a fixed underlying type (enum Name : int) so any stored value is valid");
    /// The integer type stored.
    using Underlying = std::underlying_type_t<T>;

    /// Reads the underlying integer.
    static void Read(const Json& json, T& value, ReadContext& context)
    {
        Underlying raw{};
        FieldIO<Underlying>::Read(json, raw, context);
        value = static_cast<T>(raw);
    }
    /// Writes the underlying integer.
    static Json Write(const T& value, WriteContext& context)
    {
        return FieldIO<Underlying>::Write(static_cast<Underlying>(value), context);
    }
};

/// A JSON list. A list present in the document replaces the whole current value; each element is read
/// onto a value-initialised T.
template <class T, class A> struct FieldIO<std::vector<T, A>>
{
    /// Reads a JSON list.
    static void Read(const Json& json, std::vector<T, A>& value, ReadContext& context)
    {
        if (!json.is_array()) context.Fail("expected a list");
        std::vector<T, A> items;
        items.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i)
        {
            FieldPath::Scope scope(context.path, i);
            T item{};
            FieldIO<T>::Read(json[i], item, context);
            items.push_back(std::move(item));
        }
        value = std::move(items);
    }
    /// Writes a JSON list.
    static Json Write(const std::vector<T, A>& value, WriteContext& context)
    {
        Json out = Json::array();
        for (const T& item : value)
            out.push_back(FieldIO<T>::Write(item, context));
        return out;
    }
    /// Copies element by element, so element types with their own Copy (references) are honoured.
    static void Copy(const std::vector<T, A>& src, std::vector<T, A>& dst, CopyContext& context)
    {
        if constexpr (std::is_same_v<T, bool>)
            dst = src;
        else
        {
            std::vector<T, A> items;
            items.reserve(src.size());
            for (const T& source : src)
            {
                T item{};
                FieldIO<T>::Copy(source, item, context);
                items.push_back(std::move(item));
            }
            dst = std::move(items);
        }
    }
};

/// A JSON list of exactly N elements.
template <class T, size_t N> struct FieldIO<std::array<T, N>>
{
    /// Reads a JSON list whose length must be N.
    static void Read(const Json& json, std::array<T, N>& value, ReadContext& context)
    {
        if (!json.is_array()) context.Fail("expected a list");
        if (json.size() != N)
            context.Fail("expected a list of " + std::to_string(N) + " items, got " +
                         std::to_string(json.size()));
        std::array<T, N> items{};
        for (size_t i = 0; i < N; ++i)
        {
            FieldPath::Scope scope(context.path, i);
            FieldIO<T>::Read(json[i], items[i], context);
        }
        value = std::move(items);
    }
    /// Writes a JSON list.
    static Json Write(const std::array<T, N>& value, WriteContext& context)
    {
        Json out = Json::array();
        for (const T& item : value)
            out.push_back(FieldIO<T>::Write(item, context));
        return out;
    }
    /// Copies element by element.
    static void Copy(const std::array<T, N>& src, std::array<T, N>& dst, CopyContext& context)
    {
        for (size_t i = 0; i < N; ++i)
            FieldIO<T>::Copy(src[i], dst[i], context);
    }
};

/// A JSON object keyed by string; present in the document it replaces the whole current map.
template <class T, class C, class A>
struct FieldIO<std::map<std::string, T, C, A>> : fields_detail::StringMapIO<std::map<std::string, T, C, A>>
{
};

/// A JSON object keyed by string, written with sorted keys.
template <class T, class H, class E, class A>
struct FieldIO<std::unordered_map<std::string, T, H, E, A>>
    : fields_detail::StringMapIO<std::unordered_map<std::string, T, H, E, A>>
{
};

/// null for empty; any other value is read onto a value-initialised T.
template <class T> struct FieldIO<std::optional<T>>
{
    /// Reads null as empty, anything else as T.
    static void Read(const Json& json, std::optional<T>& value, ReadContext& context)
    {
        if (json.is_null())
        {
            value.reset();
            return;
        }
        T item{};
        FieldIO<T>::Read(json, item, context);
        value = std::move(item);
    }
    /// Writes null when empty.
    static Json Write(const std::optional<T>& value, WriteContext& context)
    {
        if (!value) return Json(nullptr);
        return FieldIO<T>::Write(*value, context);
    }
    /// Copies the contained value through its own Copy.
    static void Copy(const std::optional<T>& src, std::optional<T>& dst, CopyContext& context)
    {
        if (!src)
        {
            dst.reset();
            return;
        }
        T item{};
        FieldIO<T>::Copy(*src, item, context);
        dst = std::move(item);
    }
};

} // namespace engine
