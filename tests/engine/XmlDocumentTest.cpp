/*
 * Checks the XML reader from text to typed values. Documents are parsed into an XmlDocument, and
 * light XmlNode handles then walk the elements and read names, attributes and text. Missing things
 * come back as null nodes or empty optionals, so lookups can be chained without checks in between.
 * The remaining tests cover entities and line ends, deep nesting, the position given in error
 * messages, and the refusal of document type declarations.
 */
#include "engine/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::XmlDocument;
using engine::XmlNode;

// An ASSERT cannot be used in a function that returns a value, so a failed parse is recorded and a
// tiny stand-alone document returned, which spares the caller an empty optional.
XmlDocument ParseOrFail(const std::string& text) {
    std::string error;
    std::optional<XmlDocument> document = XmlDocument::Parse(text, &error);
    EXPECT_TRUE(document) << error;
    return document ? std::move(*document) : *XmlDocument::Parse("<empty/>");
}

// Holds the awkward cases on purpose: a decimal comma, a non-numeric suit, Card beside card, a
// CDATA section, and a number surrounded by line breaks.
const char* const kLevel = R"(<?xml version="1.0" encoding="utf-8"?>
<Level id="7" speed="1.5" name="Tom &amp; &quot;Jerry&quot;" bad="1,5">
  <!-- a comment is no element -->
  <Card rank="3" suit="2">first</Card>
  <Card rank="12" suit="x"><![CDATA[a<b]]></Card>
  <Goal> Collect &amp; win <b>now</b>&#33; </Goal>
  <card>lower case is another name</card>
  <Count>
     15
  </Count>
</Level>)";

TEST(XmlDocumentTest, FindsElementsAttributesAndText) {
    const XmlDocument document = ParseOrFail(kLevel);
    const XmlNode level = document.Root();
    EXPECT_EQ(level.Name(), "Level");
    EXPECT_EQ(document.Child("Level"), level);
    // Names are compared with regard to case.
    EXPECT_TRUE(document.Child("level").IsNull());

    EXPECT_EQ(level.AttributeInt("id"), 7);
    EXPECT_EQ(level.AttributeFloat("speed"), 1.5f);
    EXPECT_EQ(level.Attribute("name"), "Tom & \"Jerry\"");
    // The whole value has to be a number: "1,5" must not be read as 1, nor the "1.5" of speed as
    // an integer.
    EXPECT_EQ(level.AttributeFloat("bad"), std::nullopt);
    EXPECT_EQ(level.AttributeInt("speed"), std::nullopt);
    EXPECT_EQ(level.Attribute("missing"), std::nullopt);
    EXPECT_FALSE(level.HasAttribute("missing"));
    EXPECT_EQ(level.AttributeOr("missing", "fallback"), "fallback");

    const std::vector<XmlNode> cards = level.Children("Card");
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(level.Child("Card"), cards[0]);
    EXPECT_EQ(cards[0].InnerText(), "first");
    EXPECT_EQ(cards[1].AttributeInt("rank"), 12);
    EXPECT_EQ(cards[1].AttributeInt("suit"), std::nullopt);
    EXPECT_EQ(cards[1].InnerText(), "a<b");
    EXPECT_EQ(level.Child("card").InnerText(), "lower case is another name");

    // The text of nested elements is joined in document order and outer spaces are kept: " Collect
    // & win ", "now" and "! ".
    EXPECT_EQ(level.Child("Goal").InnerText(), " Collect & win now! ");
    // Number parsing does ignore surrounding white space, unlike InnerText.
    EXPECT_EQ(level.Child("Count").TextInt(), 15);
    EXPECT_EQ(level.Child("Goal").TextInt(), std::nullopt);

    std::vector<std::string> names;
    // Without a name, Children returns the elements in document order and passes over the comment
    // and the white space between them.
    for (const XmlNode& child : level.Children()) names.push_back(child.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Card", "Card", "Goal", "card", "Count"}));
}

TEST(XmlDocumentTest, MissingNodesChainSafely) {
    const XmlDocument document = ParseOrFail(kLevel);
    // A null node answers Child with another null node, so one check at the end of a chain is
    // enough.
    const XmlNode none = document.Root().Child("Nope").Child("Deeper");
    EXPECT_TRUE(none.IsNull());
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Name(), "");
    EXPECT_EQ(none.InnerText(), "");
    EXPECT_EQ(none.TextFloat(), std::nullopt);
    EXPECT_EQ(none.Attribute("id"), std::nullopt);
    EXPECT_TRUE(none.Children().empty());
}

TEST(XmlDocumentTest, NodesOutliveAMoveOfTheirDocument) {
    std::optional<XmlDocument> parsed = XmlDocument::Parse("<a><b v=\"2\"/></a>");
    ASSERT_TRUE(parsed);
    const XmlNode b = parsed->Root().Child("b");
    const XmlDocument moved = std::move(*parsed);
    // Destroys the moved-from document, so b can stay valid only if the nodes themselves did not
    // move or die with it.
    parsed.reset();
    EXPECT_EQ(b.AttributeInt("v"), 2);
    // Equality means the same node in the tree, which shows that the handle still refers to the
    // moved document.
    EXPECT_EQ(moved.Root().Child("b"), b);
}

TEST(XmlDocumentTest, TextDetails) {
    struct Case {
        const char* xml;
        const char* innerText;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF<a>bom</a>", "bom"},
        {"<a>&#65;&#x42;&lt;&gt;&apos;</a>", "AB<>'"},
        {"<a>&undeclared;</a>", "&undeclared;"},  // kept literally, never looked up
        {"<a>line\r\nbreak</a>", "line\nbreak"},
        {"<a>中文 Ελληνικά</a>", "中文 Ελληνικά"},
        {"<a/>", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseOrFail(c.xml).Root().InnerText(), c.innerText) << c.xml;

    // Nesting 20000 deep would need as many stack frames from a recursive parser, text walk or
    // clean-up.
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += "<n>";
    deep += "x";
    for (int i = 0; i < 20000; ++i) deep += "</n>";
    EXPECT_EQ(ParseOrFail(deep).Root().InnerText(), "x");
}

TEST(XmlDocumentTest, ParseErrorsSayWhere) {
    struct Case {
        std::string xml;
        std::string where;  // expected position text
    };
    // Offsets count from 0, lines and columns from 1: in "<a/>trailing" the stray text begins at
    // offset 4, which is column 5.
    const std::vector<Case> cases = {
        {"<a>\n  <b>\n</a>", "line 3"},
        {"<a>", "line 1, column"},
        {"", "offset 0"},
        {"just text", "line 1"},
        {"<a x=1/>", "offset"},
        {"<a></a><", "offset"},
        {"<a/>\n<b/>", "line 2, column 1): more than one root element"},
        {"<a/>trailing", "offset 4 (line 1, column 5): text outside the root element"},
        {"text<a/>", "text outside the root element"},
        {"  <!-- only a comment -->  ", "no root element"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(XmlDocument::Parse(c.xml, &error)) << c.xml;
        // The expected text is matched as a fragment, so the rest of the message may change its
        // wording.
        EXPECT_NE(error.find(c.where), std::string::npos) << c.xml << " -> " << error;
        EXPECT_NE(error.find("XML error"), std::string::npos) << error;
    }
}

TEST(XmlDocumentTest, RefusesDocumentTypeDeclarations) {
    const std::vector<std::string> documents = {
        "<!DOCTYPE a><a/>",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<a>&x;</a>",
        "<!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;&lol;&lol;\">]><lolz>&lol2;</lolz>",
        "<!DOCTYPE a SYSTEM \"http://127.0.0.1:1/evil.dtd\"><a/>",
    };
    // A bare declaration is refused just like one with entities or an outside reference. The
    // message must name DOCTYPE, which shows the declaration was the reason and not some later
    // fault.
    for (const std::string& xml : documents) {
        std::string error;
        EXPECT_FALSE(XmlDocument::Parse(xml, &error)) << xml;
        EXPECT_NE(error.find("DOCTYPE"), std::string::npos) << error;
    }
}

}  // namespace
