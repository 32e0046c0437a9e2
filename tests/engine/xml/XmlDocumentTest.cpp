/*
 * Parses short XML strings and checks the names, text, attributes and children read back from
 * them. Parse gives either a document or null with an error message, and elements are then reached
 * from the root by lookups that can be chained. A lookup that finds nothing gives an empty
 * element, which tests false and still answers further calls, so a caller can test the end of a
 * chain instead of each step.
 */
#include "engine/xml/XmlDocument.h"

#include <gtest/gtest.h>

namespace
{
using engine::XmlDocument;
using engine::XmlElement;

// Reports a failed parse with its message but cannot stop the test, because gtest's ASSERT macros
// need a void function. Callers therefore check for null again before they use the document.
std::unique_ptr<XmlDocument> MustParse(std::string_view text)
{
    std::string error;
    auto document = XmlDocument::Parse(text, &error);
    EXPECT_NE(document, nullptr) << error;
    return document;
}

TEST(XmlDocumentTest, ReadsRootChildrenAndText)
{
    auto document = MustParse("<root><a>1</a><b>x</b></root>");
    ASSERT_NE(document, nullptr);

    XmlElement root = document->FindRoot("root");
    ASSERT_TRUE(root);
    EXPECT_EQ(root.Name(), "root");
    EXPECT_EQ(document->Root().Name(), "root");

    XmlElement a = root.FirstChild("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a.Name(), "a");
    EXPECT_EQ(a.InnerText(), "1");
    EXPECT_EQ(root.FirstChild("b").InnerText(), "x");
    // Inner text gathers every text piece below, in order.
    EXPECT_EQ(root.InnerText(), "1x");

    std::vector<XmlElement> children = root.Children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].Name(), "a");
    EXPECT_EQ(children[1].Name(), "b");
}

TEST(XmlDocumentTest, FindRootRejectsAnotherName)
{
    auto document = MustParse("<root><a>1</a></root>");
    ASSERT_NE(document, nullptr);
    // Only the root's whole name matches: neither a child's name nor the prefix "roo" will do.
    EXPECT_FALSE(document->FindRoot("a"));
    EXPECT_FALSE(document->FindRoot("roo"));
    EXPECT_FALSE(document->FindRoot(""));
}

TEST(XmlDocumentTest, MissingChildIsEmptyAndChainsSafely)
{
    auto document = MustParse("<root><a>1</a></root>");
    ASSERT_NE(document, nullptr);
    XmlElement root = document->Root();

    XmlElement missing = root.FirstChild("zzz");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.Name(), "");
    EXPECT_EQ(missing.InnerText(), "");
    EXPECT_TRUE(missing.Children().empty());
    EXPECT_EQ(missing.Attribute("id", "fallback"), "fallback");
    EXPECT_FALSE(missing.HasAttribute("id"));
    // A lookup through an empty element stays empty rather than crashing.
    EXPECT_FALSE(missing.FirstChild("a").FirstChild());
    // A leaf has no children and a default-built element is empty.
    EXPECT_FALSE(root.FirstChild("a").FirstChild());
    EXPECT_FALSE(XmlElement());
}

TEST(XmlDocumentTest, MalformedTextFailsWithError)
{
    const char* cases[] = {
        "<root><a>1</root>", // mismatched close
        "<root>",            // never closed
        "",                  // nothing
        "   ",               // only blanks
        "<!-- note -->",     // no element at all
        "<a x=1/>",          // unquoted attribute
    };
    for (const char* text : cases)
    {
        // Made afresh for each case, so a message left by an earlier text cannot satisfy the
        // check.
        std::string error;
        EXPECT_EQ(XmlDocument::Parse(text, &error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
        // The error pointer is optional.
        EXPECT_EQ(XmlDocument::Parse(text, nullptr), nullptr) << text;
    }
}

TEST(XmlDocumentTest, AttributesAndEntities)
{
    auto document =
        MustParse(R"(<item id="7" label="a &amp; b" empty=""><name>web &lt;silk&gt;</name></item>)");
    ASSERT_NE(document, nullptr);
    XmlElement item = document->Root();

    EXPECT_EQ(item.Attribute("id"), "7");
    EXPECT_EQ(item.Attribute("label"), "a & b");
    // Present but empty is not the same as absent.
    EXPECT_EQ(item.Attribute("empty", "fallback"), "");
    EXPECT_TRUE(item.HasAttribute("empty"));
    EXPECT_EQ(item.Attribute("missing", "fallback"), "fallback");
    // With no fallback given, an absent attribute reads the same as an empty one; HasAttribute or
    // a fallback tells them apart.
    EXPECT_EQ(item.Attribute("missing"), "");
    EXPECT_EQ(item.FirstChild("name").InnerText(), "web <silk>");
}

TEST(XmlDocumentTest, NestedTextCdataAndRepeatedChildren)
{
    auto document = MustParse("<r><p>one <b>two</b> three</p><p><![CDATA[<raw>]]></p><q/><p>last</p></r>");
    ASSERT_NE(document, nullptr);
    XmlElement root = document->Root();

    EXPECT_EQ(root.FirstChild("p").InnerText(), "one two three");
    std::vector<XmlElement> paragraphs = root.Children("p");
    ASSERT_EQ(paragraphs.size(), 3u);
    // CDATA content is plain text, so raw keeps its brackets and does not become a child element.
    EXPECT_EQ(paragraphs[1].InnerText(), "<raw>");
    EXPECT_EQ(paragraphs[2].InnerText(), "last");
    // Three p elements and one q; the named call above picked out the p ones in document order.
    EXPECT_EQ(root.Children().size(), 4u);
    // An unnamed lookup takes the first child of any name.
    EXPECT_EQ(root.FirstChild().Name(), "p");
    EXPECT_EQ(root.FirstChild("q").InnerText(), "");
}

TEST(XmlDocumentTest, ParsesFromAViewThatIsNotTerminated)
{
    std::string buffer = "<root><a>1</a></root>TRAILING GARBAGE";
    // The view stops just before the T of TRAILING with no null byte there, so a parser that
    // looked for a terminator instead of using the view's length would run into the garbage.
    std::string_view view(buffer.data(), buffer.find("TRAILING"));
    auto document = MustParse(view);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->Root().FirstChild("a").InnerText(), "1");
}

} // namespace
