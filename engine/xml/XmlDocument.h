#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// A read-only view of one element of an XmlDocument. Cheap to copy; valid while its document lives.
/// An empty element (no node) answers every query with an empty result, so lookups can be chained.
class XmlElement
{
public:
    /// An empty element.
    XmlElement() = default;

    /// Whether this refers to an element.
    explicit operator bool() const { return node != nullptr; }

    /// The tag name; empty for an empty element.
    std::string Name() const;
    /// Every text and CDATA piece below this element, in document order, concatenated.
    std::string InnerText() const;
    /// The first child element with this tag name (any child when the name is empty), or an empty element.
    XmlElement FirstChild(std::string_view name = {}) const;
    /// All child elements in document order.
    std::vector<XmlElement> Children() const;
    /// The child elements with this tag name, in document order.
    std::vector<XmlElement> Children(std::string_view name) const;
    /// The attribute's value, or the fallback when the attribute is absent.
    std::string Attribute(std::string_view name, std::string_view fallback = {}) const;
    /// Whether the attribute is present.
    bool HasAttribute(std::string_view name) const;

private:
    friend class XmlDocument;
    explicit XmlElement(const void* element) : node(element) {}

    // The parser's element, kept opaque so its headers stay out of ours.
    const void* node = nullptr;
};

/// A parsed XML document that owns its elements.
class XmlDocument
{
public:
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    /// Parses the text; on malformed text (or no root element) returns null and, when given, fills the error.
    static std::unique_ptr<XmlDocument> Parse(std::string_view text, std::string* error = nullptr);

    /// The root element (never empty for a parsed document).
    XmlElement Root() const;
    /// The root element when it has this tag name, otherwise an empty element.
    XmlElement FindRoot(std::string_view name) const;

private:
    struct Impl;
    XmlDocument();
    std::unique_ptr<Impl> impl;
};

} // namespace engine
