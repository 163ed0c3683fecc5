/*
 * Reads elements, attributes and text through a bare pugixml node pointer that it does not own.
 * Each method wraps the pointer in a pugi::xml_node for the call, and pugixml treats a null one as
 * having no name, children or attributes, so lookups can be chained without null checks. Numbers
 * are first fetched as strings and then parsed by InvariantNumber.
 */
#include "engine/xml/XmlNode.h"

#include <pugixml.hpp>

#include "engine/util/InvariantNumber.h"

namespace engine {
namespace {

// Compares through string_view, so the name needs no terminator. The first match wins, and no
// match gives an empty attribute that tests false.
pugi::xml_attribute FindAttribute(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        if (name == attribute.name()) return attribute;
    }
    return {};
}

// Walks the subtree without recursion: a hostile file may nest elements thousands deep.
void AppendText(pugi::xml_node root, std::string& out) {
    // Starts below root and goes depth first, so <a>x<b>y</b>z</a> gives "xyz".
    pugi::xml_node current = root.first_child();
    while (current) {
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) out += current.value();
        if (current.type() == pugi::node_element && current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != root && !current.next_sibling()) current = current.parent();
        // Climbing back to root means the subtree is done; going on would add text from root's own
        // siblings.
        if (current == root) break;
        current = current.next_sibling();
    }
}

}  // namespace

std::string XmlNode::Name() const {
    return pugi::xml_node(node).name();
}

XmlNode XmlNode::Child(std::string_view name) const {
    for (pugi::xml_node child : pugi::xml_node(node).children()) {
        // The type check matters because processing instructions also have names and could match.
        if (child.type() == pugi::node_element && name == child.name())
            return XmlNode(child.internal_object());
    }
    return {};
}

std::vector<XmlNode> XmlNode::Children(std::string_view name) const {
    std::vector<XmlNode> found;
    for (pugi::xml_node child : pugi::xml_node(node).children()) {
        if (child.type() == pugi::node_element && name == child.name())
            found.emplace_back(child.internal_object());
    }
    return found;
}

std::vector<XmlNode> XmlNode::Children() const {
    std::vector<XmlNode> found;
    for (pugi::xml_node child : pugi::xml_node(node).children()) {
        if (child.type() == pugi::node_element) found.emplace_back(child.internal_object());
    }
    return found;
}

bool XmlNode::HasAttribute(std::string_view name) const {
    return static_cast<bool>(FindAttribute(pugi::xml_node(node), name));
}

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
    const pugi::xml_attribute attribute = FindAttribute(pugi::xml_node(node), name);
    // Tests for presence, not content: an attribute written as "" gives an empty string, and
    // AttributeOr then does not use its fallback.
    if (!attribute) return std::nullopt;
    return std::string(attribute.value());
}

std::string XmlNode::AttributeOr(std::string_view name, std::string_view fallback) const {
    return Attribute(name).value_or(std::string(fallback));
}

// A missing attribute and an unparsable one such as "12px" look the same here; HasAttribute tells
// them apart.
std::optional<int> XmlNode::AttributeInt(std::string_view name) const {
    const std::optional<std::string> value = Attribute(name);
    return value ? InvariantNumber::ParseInt(*value) : std::nullopt;
}

std::optional<float> XmlNode::AttributeFloat(std::string_view name) const {
    const std::optional<std::string> value = Attribute(name);
    return value ? InvariantNumber::ParseFloat(*value) : std::nullopt;
}

std::string XmlNode::InnerText() const {
    std::string text;
    if (node) AppendText(pugi::xml_node(node), text);
    return text;
}

// Text of all descendants is joined before parsing, so <n>1<b>2</b></n> reads as 12. An element
// without text gives an empty result, not 0.
std::optional<int> XmlNode::TextInt() const {
    if (!node) return std::nullopt;
    return InvariantNumber::ParseInt(InnerText());
}

std::optional<float> XmlNode::TextFloat() const {
    if (!node) return std::nullopt;
    return InvariantNumber::ParseFloat(InnerText());
}

}  // namespace engine
