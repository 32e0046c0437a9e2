#pragma once

#include <stdexcept>
#include <string>

namespace engine
{

/// A fault in authored or saved data: which file, where inside it, and what is wrong.
/// what() reads "<file>: <path>: <message>", leaving out the parts that are empty.
class ContentError : public std::runtime_error
{
public:
    /// Builds the error; any part may be empty.
    ContentError(std::string file, std::string path, std::string message);

    /// The file being read (may be empty).
    const std::string& File() const { return file; }
    /// The field path inside the document (empty at the root).
    const std::string& Path() const { return path; }
    /// The fault without file and path.
    const std::string& Message() const { return message; }
    /// The whole text of what(), whatever bytes it holds (what() stops at a NUL).
    std::string Text() const;

private:
    std::string file;
    std::string path;
    std::string message;
};

} // namespace engine
