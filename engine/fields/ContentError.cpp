/*
 * Joins the non-empty parts into one text, once for what() and afresh on each Text() call.
 */
#include "engine/fields/ContentError.h"

namespace engine
{

namespace
{

std::string JoinParts(const std::string& file, const std::string& path, const std::string& message)
{
    std::string text;
    for (const std::string* part : {&file, &path, &message})
    {
        if (part->empty()) continue;
        if (!text.empty()) text += ": ";
        text += *part;
    }
    return text;
}

} // namespace

// The base is initialised before the members, so JoinParts reads the three parameters before they
// are moved from.
ContentError::ContentError(std::string file, std::string path, std::string message)
    : std::runtime_error(JoinParts(file, path, message)), file(std::move(file)), path(std::move(path)),
      message(std::move(message))
{
}

std::string ContentError::Text() const
{
    return JoinParts(file, path, message);
}

} // namespace engine
