/*
 * Wraps a tinyxml2 document in small read-only element views. Parse builds the tree, Root and
 * FindRoot hand out the first view, and lookups on a view return further views or copied strings.
 * A view is just a pointer into the tree that the document's Impl owns, so the document must
 * outlive its views, while returned strings stand alone. A view without a node gives empty results
 * or the caller's fallback.
 */
#include "engine/xml/XmlDocument.h"

#include <tinyxml2.h>

namespace engine
{
namespace
{
const tinyxml2::XMLElement* AsElement(const void* node)
{
    // Valid because views are built from XMLElement pointers only; a pointer stored as another
    // node type would make this cast undefined.
    return static_cast<const tinyxml2::XMLElement*>(node);
}

// The parser compares names as C strings; a name with an embedded NUL can never match.
bool NameIs(const tinyxml2::XMLElement* element, std::string_view name)
{
    const char* value = element->Name();
    return value != nullptr && std::string_view(value) == name;
}

// Walks the tree depth first, so text "x", a child holding "y" and then text "z" give "xyz".
// Comments and other node kinds add nothing.
void AppendText(const tinyxml2::XMLNode* node, std::string& out)
{
    for (const tinyxml2::XMLNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling())
    {
        if (const tinyxml2::XMLText* text = child->ToText())
        {
            if (const char* value = text->Value()) out += value;
        }
        else if (child->ToElement() != nullptr)
        {
            AppendText(child, out);
        }
    }
}
} // namespace

struct XmlDocument::Impl
{
    tinyxml2::XMLDocument document;
};

std::string XmlElement::Name() const
{
    if (!node) return {};
    const char* name = AsElement(node)->Name();
    return name ? std::string(name) : std::string();
}

std::string XmlElement::InnerText() const
{
    std::string out;
    if (node) AppendText(AsElement(node), out);
    return out;
}

XmlElement XmlElement::FirstChild(std::string_view name) const
{
    if (!node) return {};
    for (const tinyxml2::XMLElement* child = AsElement(node)->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement())
    {
        // An empty name accepts the first child element, whatever its tag.
        if (name.empty() || NameIs(child, name)) return XmlElement(child);
    }
    return {};
}

std::vector<XmlElement> XmlElement::Children() const
{
    std::vector<XmlElement> out;
    if (!node) return out;
    for (const tinyxml2::XMLElement* child = AsElement(node)->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement())
        out.push_back(XmlElement(child));
    return out;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const
{
    std::vector<XmlElement> out;
    if (!node) return out;
    for (const tinyxml2::XMLElement* child = AsElement(node)->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement())
    {
        // No wildcard here, unlike FirstChild: an empty name is compared like any other.
        if (NameIs(child, name)) out.push_back(XmlElement(child));
    }
    return out;
}

std::string XmlElement::Attribute(std::string_view name, std::string_view fallback) const
{
    if (!node) return std::string(fallback);
    // Walk the attributes ourselves: the parser's lookup wants a NUL-terminated name.
    for (const tinyxml2::XMLAttribute* attribute = AsElement(node)->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next())
    {
        const char* attributeName = attribute->Name();
        if (attributeName != nullptr && std::string_view(attributeName) == name)
        {
            const char* value = attribute->Value();
            // An attribute that is present but empty returns empty text, not the fallback.
            return value ? std::string(value) : std::string();
        }
    }
    return std::string(fallback);
}

bool XmlElement::HasAttribute(std::string_view name) const
{
    if (!node) return false;
    for (const tinyxml2::XMLAttribute* attribute = AsElement(node)->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next())
    {
        const char* attributeName = attribute->Name();
        if (attributeName != nullptr && std::string_view(attributeName) == name) return true;
    }
    return false;
}

XmlDocument::XmlDocument() : impl(std::make_unique<Impl>()) {}

// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
XmlDocument::~XmlDocument() = default;

std::unique_ptr<XmlDocument> XmlDocument::Parse(std::string_view text, std::string* error)
{
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<XmlDocument> document(new XmlDocument());
    tinyxml2::XMLDocument& parsed = document->impl->document;
    // The length is passed along, so the view need not end in a NUL.
    tinyxml2::XMLError result = parsed.Parse(text.data(), text.size());
    if (result != tinyxml2::XML_SUCCESS)
    {
        if (error)
        {
            // The message belongs to the parsed document, which is destroyed on return, so it is
            // copied out first.
            const char* message = parsed.ErrorStr();
            *error = message ? std::string(message) : std::string("malformed XML");
        }
        return nullptr;
    }
    // Text holding only a comment can parse without error; rejecting it here is what lets Root
    // promise a non-empty element.
    if (parsed.RootElement() == nullptr)
    {
        if (error) *error = "XML has no root element";
        return nullptr;
    }
    return document;
}

XmlElement XmlDocument::Root() const
{
    return XmlElement(impl->document.RootElement());
}

XmlElement XmlDocument::FindRoot(std::string_view name) const
{
    XmlElement root = Root();
    return root.Name() == name ? root : XmlElement();
}

} // namespace engine
