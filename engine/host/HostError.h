#pragma once

#include <stdexcept>
#include <string>

namespace engine
{

/// A failure reported by the host application: a missing method, a wrong signature, an injected fault.
/// It reaches the caller of the host call unchanged.
class HostError : public std::runtime_error
{
public:
    /// Builds the error with the host's message.
    explicit HostError(const std::string& message) : std::runtime_error(message) {}
};

/// The host has no class of that name. Kept apart from other failures so that a caller can try another name.
class HostClassNotFound : public HostError
{
public:
    /// Builds the error for this class name.
    explicit HostClassNotFound(std::string className)
        : HostError("class not found: " + className), className(std::move(className))
    {
    }
    /// The name that was looked up.
    const std::string& ClassName() const { return className; }

private:
    std::string className;
};

} // namespace engine
