#pragma once

#include "engine/fields/FieldPath.h"

#include <string>

namespace engine
{

/// State shared by every field read of one document. Derive to carry more (a scene being loaded,
/// an asset table) and downcast inside your FieldIO specialisations.
class ReadContext
{
public:
    virtual ~ReadContext() = default;

    /// The file being read, for messages.
    std::string file;
    /// Where the reader is inside the document.
    FieldPath path;
    /// Whether a key a record does not declare is an error (content) or ignored (saves from older builds).
    bool rejectUnknownKeys = false;
    /// Whether a nested record present in the document replaces its current value whole (read onto a
    /// freshly value-initialised instance) instead of being overlaid key by key. The outermost record
    /// is always overlaid.
    bool replaceNestedRecords = false;

    /// Throws a ContentError naming the file and the current path.
    [[noreturn]] void Fail(std::string message) const;
};

/// State shared by every field write of one document. Empty here; derive to carry more.
class WriteContext
{
public:
    virtual ~WriteContext() = default;
};

/// State shared by every field copy of one instantiation (for example, a table that maps references
/// inside the template to the new instance). Empty here; derive to carry more.
class CopyContext
{
public:
    virtual ~CopyContext() = default;
};

} // namespace engine
