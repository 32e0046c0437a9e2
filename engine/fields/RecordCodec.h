#pragma once

#include "engine/fields/FieldRecord.h"

#include <exception>
#include <string>
#include <string_view>

namespace engine
{

/// The rule for save documents. Reads json onto out, which the caller has default-built: the outermost
/// record is overlaid (a missing key keeps its default, an unknown key from another build is ignored),
/// while a nested record or a list present in the document replaces its default whole, so a saved
/// value never mixes with defaults that changed since. Never throws; on a wrong type returns false with
/// the error and leaves out unchanged.
template <class R> bool RecordFromJson(const Json& json, R& out, std::string* error)
{
    try
    {
        R copy = out;
        ReadContext context;
        context.replaceNestedRecords = true;
        ReadRecord(json, copy, context);
        out = std::move(copy);
        return true;
    }
    catch (const std::exception& e)
    {
        if (error) *error = e.what();
    }
    return false;
}

/// RecordFromJson on text; malformed text gives false with its position and leaves out unchanged.
template <class R> bool RecordFromJsonText(std::string_view text, R& out, std::string* error)
{
    Json json;
    if (!ParseJson(text, json, error)) return false;
    return RecordFromJson(json, out, error);
}

/// Every declared key in declaration order, as compact text.
template <class R> std::string RecordToJsonText(const R& record)
{
    return DumpCompact(WriteRecord(record));
}

} // namespace engine
