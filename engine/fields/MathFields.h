#pragma once

#include "engine/fields/FieldIO.h"
#include "engine/math/Color.h"
#include "engine/math/ColorUtility.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <cstddef>
#include <string>

namespace engine
{

namespace fields_detail
{

// A math value as a fixed-length JSON list of its components, in the order the members are listed.
template <class T, class Scalar, auto... MEMBERS> struct MemberListIO : FieldIOBase<T>
{
    static constexpr size_t COUNT = sizeof...(MEMBERS);

    static void Read(const Json& json, T& value, ReadContext& context)
    {
        if (!json.is_array()) context.Fail(ListMessage());
        if (json.size() != COUNT) context.Fail(ListMessage() + ", got " + std::to_string(json.size()));
        T read = value;
        size_t index = 0;
        (ReadComponent(json, index++, read.*MEMBERS, context), ...);
        value = read;
    }

    static Json Write(const T& value, WriteContext& context)
    {
        Json out = Json::array();
        (out.push_back(FieldIO<Scalar>::Write(value.*MEMBERS, context)), ...);
        return out;
    }

private:
    static std::string ListMessage()
    {
        return "expected a list of " + std::to_string(COUNT) +
               (std::is_integral_v<Scalar> ? " integers" : " numbers");
    }

    static void ReadComponent(const Json& json, size_t index, Scalar& component, ReadContext& context)
    {
        FieldPath::Scope scope(context.path, index);
        FieldIO<Scalar>::Read(json[index], component, context);
    }
};

} // namespace fields_detail

/// [x, y].
template <> struct FieldIO<Vector2> : fields_detail::MemberListIO<Vector2, float, &Vector2::x, &Vector2::y>
{
};

/// [x, y, z].
template <>
struct FieldIO<Vector3> : fields_detail::MemberListIO<Vector3, float, &Vector3::x, &Vector3::y, &Vector3::z>
{
};

/// [x, y, z, w].
template <>
struct FieldIO<Vector4>
    : fields_detail::MemberListIO<Vector4, float, &Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w>
{
};

/// [x, y, z, w], stored as authored (not normalised on load).
template <>
struct FieldIO<Quaternion> : fields_detail::MemberListIO<Quaternion, float, &Quaternion::x, &Quaternion::y,
                                                         &Quaternion::z, &Quaternion::w>
{
};

/// [x, y].
template <>
struct FieldIO<Vector2Int> : fields_detail::MemberListIO<Vector2Int, int, &Vector2Int::x, &Vector2Int::y>
{
};

/// [x, y, z].
template <>
struct FieldIO<Vector3Int>
    : fields_detail::MemberListIO<Vector3Int, int, &Vector3Int::x, &Vector3Int::y, &Vector3Int::z>
{
};

/// [x, y, width, height].
template <>
struct FieldIO<Rect>
    : fields_detail::MemberListIO<Rect, float, &Rect::x, &Rect::y, &Rect::width, &Rect::height>
{
};

/// [r, g, b, a]; content may also write an HTML colour string ("#RRGGBB", "#RRGGBBAA", "red").
/// Always written as the list, so saves keep full float precision.
template <> struct FieldIO<Color>
{
    /// The channels as a list.
    using ListIO = fields_detail::MemberListIO<Color, float, &Color::r, &Color::g, &Color::b, &Color::a>;

    /// Reads a list of four numbers or a colour string.
    static void Read(const Json& json, Color& value, ReadContext& context)
    {
        if (json.is_string())
        {
            Color parsed;
            if (!ColorUtility::TryParseHtmlString(json.get_ref<const std::string&>(), parsed))
                context.Fail("\"" + json.get_ref<const std::string&>() + "\" is not a colour");
            value = parsed;
            return;
        }
        ListIO::Read(json, value, context);
    }
    /// Writes [r, g, b, a].
    static Json Write(const Color& value, WriteContext& context) { return ListIO::Write(value, context); }
    /// Assigns.
    static void Copy(const Color& src, Color& dst, CopyContext& context) { ListIO::Copy(src, dst, context); }
};

} // namespace engine
