#pragma once
// A parsed XML document (level files, rule files, layouts). Parsing is strict about what it will not
// do: no document type declarations, no entities but the five predefined ones, nothing fetched.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/xml/XmlNode.h"

namespace pugi {
class xml_document;
}

namespace engine {

class XmlDocument {
public:
    // Parses UTF-8 text (a byte-order mark is allowed). On failure returns nothing and, if `error` is
    // given, a message with the byte offset, line and column of the fault. It logs nothing: the caller
    // knows which file it was and says so. Refused besides malformed XML: a DOCTYPE (so no internal
    // subset can declare entities; an undeclared "&name;" is kept as literal text, never expanded), no
    // root element or more than one, and text outside the root.
    static std::optional<XmlDocument> Parse(std::string_view text, std::string* error = nullptr);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // The document element. Nodes stay valid while this document lives, also across a move.
    XmlNode Root() const;
    // The document element if it is called `name`, else the null node.
    XmlNode Child(std::string_view name) const;

private:
    explicit XmlDocument(std::unique_ptr<pugi::xml_document> document);
    std::unique_ptr<pugi::xml_document> document;
};

}  // namespace engine
