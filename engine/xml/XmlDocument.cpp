#include "engine/xml/XmlDocument.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

// The defaults (CDATA, the predefined entities and character references, attribute white-space and
// end-of-line normalisation) plus DOCTYPE nodes, kept only so that they can be found and refused.
// pugixml itself never reads external resources nor expands entities a document declares.
// Fragment mode keeps text that stands outside the root, so that it can be refused too.
constexpr unsigned int kParseOptions = pugi::parse_default | pugi::parse_doctype | pugi::parse_fragment;

std::string Where(std::string_view text, std::ptrdiff_t offset) {
    const size_t end = std::min(text.size(), static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    const std::string_view before = text.substr(0, end);
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lineStart = before.rfind('\n');
    const size_t column = 1 + end - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
    return "offset " + std::to_string(end) + " (line " + std::to_string(line) + ", column " +
           std::to_string(column) + ")";
}

}  // namespace

XmlDocument::XmlDocument(std::unique_ptr<pugi::xml_document> document) : document(std::move(document)) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string* error) {
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result =
        document->load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!result) {
        if (error)
            *error = std::string("XML error at ") + Where(text, result.offset) + ": " + result.description();
        return std::nullopt;
    }
    // A well-formed document has exactly one element at the top and nothing but comments, processing
    // instructions and white space around it.
    int elements = 0;
    for (pugi::xml_node child : document->children()) {
        const char* problem = nullptr;
        std::ptrdiff_t offset = child.offset_debug();
        if (child.type() == pugi::node_doctype) problem = "DOCTYPE is not allowed";
        if (child.type() == pugi::node_element && ++elements > 1) {
            problem = "more than one root element";
            offset -= 1;  // pugixml points at the name; the element starts at its '<'
        }
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            problem = "text outside the root element";
        }
        if (problem) {
            if (error) *error = "XML error at " + Where(text, offset) + ": " + problem;
            return std::nullopt;
        }
    }
    if (elements == 0) {
        if (error) *error = "XML error at " + Where(text, 0) + ": no root element";
        return std::nullopt;
    }
    return XmlDocument(std::move(document));
}

XmlNode XmlDocument::Root() const {
    return XmlNode(document ? document->document_element().internal_object() : nullptr);
}

XmlNode XmlDocument::Child(std::string_view name) const {
    const XmlNode root = Root();
    return root.Name() == name ? root : XmlNode();
}

}  // namespace engine
