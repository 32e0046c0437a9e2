#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine
{

/// Where a reader is inside a document, for error messages: "speed", "inner.costs[2]",
/// "components[1](SpiderMover).fields.speed". Names are joined with dots; a segment that starts with
/// '[' or '(' is attached to the one before it without a dot.
class FieldPath
{
public:
    /// Pops on destruction what its constructor pushed.
    class Scope
    {
    public:
        /// Pushes a key.
        Scope(FieldPath& path, std::string key) : path(path) { path.Push(std::move(key)); }
        /// Pushes a list index.
        Scope(FieldPath& path, size_t index) : path(path) { path.PushIndex(index); }
        ~Scope() { path.Pop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FieldPath& path;
    };

    /// Adds a key segment.
    void Push(std::string key) { segments.push_back(std::move(key)); }
    /// Adds an index segment "[index]", optionally followed by a note such as a type name:
    /// "[1](SpiderMover)".
    void PushIndex(size_t index, const std::string& note = {});
    /// Removes the last segment (nothing happens when empty).
    void Pop();
    /// How many segments are pushed.
    size_t Depth() const { return segments.size(); }
    /// Whether no segment is pushed.
    bool Empty() const { return segments.empty(); }
    /// The printable path; empty for the document root.
    std::string ToString() const;

private:
    std::vector<std::string> segments;
};

} // namespace engine
