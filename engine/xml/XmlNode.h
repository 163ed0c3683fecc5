#pragma once
// A read-only handle to one node of a parsed XmlDocument: children and attributes by name, inner text,
// numbers read the same way in every locale. Valid while its document lives; a missing node is null.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace engine {

class XmlNode {
public:
    XmlNode() = default;  // the null node
    explicit XmlNode(pugi::xml_node_struct* node) : node(node) {}

    bool IsNull() const { return node == nullptr; }
    explicit operator bool() const { return node != nullptr; }

    // The element's tag name; empty for the null node.
    std::string Name() const;

    // The first child element called `name`, or the null node. Names are case-sensitive.
    XmlNode Child(std::string_view name) const;
    // Every child element called `name`, in document order.
    std::vector<XmlNode> Children(std::string_view name) const;
    // Every child element, in document order.
    std::vector<XmlNode> Children() const;

    bool HasAttribute(std::string_view name) const;
    // The attribute's value with the predefined entities and character references resolved.
    std::optional<std::string> Attribute(std::string_view name) const;
    std::string AttributeOr(std::string_view name, std::string_view fallback) const;
    // Empty when the attribute is missing or not a whole number of that type (see InvariantNumber).
    std::optional<int> AttributeInt(std::string_view name) const;
    std::optional<float> AttributeFloat(std::string_view name) const;

    // All text inside the element and its descendants, in document order, CDATA included.
    std::string InnerText() const;
    std::optional<int> TextInt() const;
    std::optional<float> TextFloat() const;

    bool operator==(const XmlNode& other) const = default;

private:
    pugi::xml_node_struct* node = nullptr;
};

}  // namespace engine
