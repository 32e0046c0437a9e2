/*
 * Stores each path segment as finished text on a stack, so ToString only has to decide where dots
 * go.
 */
#include "engine/fields/FieldPath.h"

namespace engine
{

void FieldPath::PushIndex(size_t index, const std::string& note)
{
    std::string segment = "[" + std::to_string(index) + "]";
    if (!note.empty()) segment += "(" + note + ")";
    segments.push_back(std::move(segment));
}

void FieldPath::Pop()
{
    if (!segments.empty()) segments.pop_back();
}

std::string FieldPath::ToString() const
{
    std::string text;
    for (const std::string& segment : segments)
    {
        // Segments "costs", "[2]", "speed" give "costs[2].speed": the bracket attaches, the name
        // after it gets a dot.
        bool attached = !segment.empty() && (segment.front() == '[' || segment.front() == '(');
        if (!text.empty() && !attached) text += '.';
        text += segment;
    }
    return text;
}

} // namespace engine
