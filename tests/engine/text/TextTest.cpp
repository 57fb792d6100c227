/*
 * Checks how text is measured, wrapped, shrunk, aligned, parsed for tags and shaped in several
 * scripts. Much of it compares one measured size with another instead of fixed numbers, so those
 * checks do not depend on the metrics of a particular font. The two helpers measure a temporary
 * Text without any scene, while shrinking and alignment need a node with a size.
 */
#include "engine/text/Text.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {
namespace {

// A width of 0 sets no limit, so even a wrapping text stays on one line.
Vec2 SizeOf(const std::string& text, const TextStyle& style = {}, float width = 0) {
    return Text(text, style).PreferredSize(width);
}

int LinesOf(const std::string& text, float width) {
    // Counts lines by dividing the height by that of a single line, which holds for the default
    // style only.
    return RoundToInt(SizeOf(text, {.wrap = true}, width).y / SizeOf("x").y);
}

TEST(Text, WrapsAtSpacesAndSplitsOnlyAWordThatCannotFit) {
    const float twoWords = SizeOf("pour pour").x;
    EXPECT_EQ(LinesOf("pour pour pour pour pour", 0), 1);
    // Five words at two to a line make 2 + 2 + 1. One unit less and a pair no longer fits, which
    // leaves a word on each of five lines.
    EXPECT_EQ(LinesOf("pour pour pour pour pour", twoWords), 3);
    EXPECT_EQ(LinesOf("pour pour pour pour pour", twoWords - 1), 5);
    EXPECT_EQ(LinesOf("pour\n\npour", twoWords), 3);
    EXPECT_EQ(LinesOf("pourpourpour", twoWords), 2);
    // Nothing fits in a width of 1, so each line still takes one letter, and the wrapping comes to
    // an end.
    EXPECT_EQ(LinesOf("pour", 1), 4);
}

TEST(Text, ABalancedWrapEvensOutItsLinesWithoutAddingOne) {
    const std::string five = "pour pour pour pour pour";
    const TextStyle even{.wrap = true, .balanced = true};
    const float fourWords = SizeOf("pour pour pour pour").x;
    // Four words and one, or three and two.
    EXPECT_EQ(SizeOf(five, even, fourWords).y, SizeOf(five, {.wrap = true}, fourWords).y);
    EXPECT_NEAR(SizeOf(five, even, fourWords).x, SizeOf("pour pour pour").x, 1);
    EXPECT_EQ(SizeOf("pour pour", even, fourWords), SizeOf("pour pour"));
}

TEST(Text, ShrinksIntoItsRectangleAndFollowsChanges) {
    World world;
    for (const bool wrap : {false, true}) {
        Node& node = world.Root().AddChild();
        Text& text = node.Add<Text>("Go", TextStyle{.size = 80, .outline = kBlack, .outlineWidth = 8, .wrap = wrap});
        node.SetSize({300, 120});
        // A short text keeps its own size and is not enlarged to fill the rectangle.
        EXPECT_LT(text.InkRect().Size().x, 150);
        text.SetText("Pour every colour into a tube of its own");
        for (const Vec2 size : {Vec2(300, 120), Vec2(150, 60)}) {
            node.SetSize(size);
            const Rect ink = text.InkRect();
            EXPECT_TRUE(node.LocalRect().Contains(ink.min) && node.LocalRect().Contains(ink.max)) << wrap;
            // The lower bound catches shrinking too far, which the containment check alone would
            // let through.
            EXPECT_GT(ink.Size().x, size.x * 0.75f) << wrap;
        }
    }
}

TEST(Text, Aligns) {
    World world;
    Node& node = world.Root().AddChild();
    node.SetSize({400, 400});
    Text& text = node.Add<Text>("H");
    EXPECT_LT(glm::length(text.InkRect().Centre()), 2);
    text.SetStyle({.horizontal = Align::End, .vertical = Align::Start});
    // The node is 400 wide and high around its centre, so its top right corner is (200, 200). The
    // 12 leaves room for the gap between the ink and the edge of the line.
    EXPECT_LT(glm::distance(text.InkRect().max, Vec2(200)), 12);
}

TEST(Text, TagsNestAndWhatIsNoTagIsShown) {
    const auto runs = ParseRichText("a<color=#FF0000>b<size=50%><b>c</b></size></color><size=+2>d", 40, true);
    // The runs are a, b, c and d. The size for c is 50% of 40, and for d it is 40 + 2, since the
    // closing tags have undone the earlier size, colour and bold.
    ASSERT_EQ(runs.size(), 4U);
    EXPECT_EQ(runs[2].color, Color::Hex(0xFF0000));
    EXPECT_EQ(runs[2].size, 20);
    EXPECT_TRUE(runs[2].isBold);
    EXPECT_FALSE(runs[3].color || runs[3].isBold);
    EXPECT_EQ(runs[3].size, 42);

    for (const std::string text : {"1 < 2 > 0", "<color=nonsense>", "<size=-99>", "<b", "<>"}) {
        EXPECT_EQ(Text(text).PlainText(), text);
    }
    // A closing tag that matches nothing is dropped, unlike the malformed tags above, which are
    // shown as written.
    EXPECT_EQ(Text("</color><b>x</b>").PlainText(), "x");
    EXPECT_EQ(Text("<b>x</b>", {.rich = false}).PlainText(), "<b>x</b>");
    EXPECT_GT(SizeOf(R"(5<sprite name="guide/tick">)").x, SizeOf("5").x + 20);
}

TEST(Text, SurvivesBadUtf8AndFallsBackForOtherScripts) {
    // A cut-off, overlong or surrogate sequence becomes one replacement character, not one per
    // byte. A lead byte with no continuation must not swallow the letter after it, so the z
    // survives.
    for (const auto& [bytes, shown] : {std::pair{"é色🦊", "é色🦊"},
                                       {"a\xFFz", "a�z"},
                                       {"a\xE2\x82", "a�"},
                                       {"\xC3z", "�z"},
                                       {"\xC0\xAF", "�"},
                                       {"\xED\xA0\x80", "�"}}) {
        EXPECT_EQ(Text(bytes).PlainText(), shown);
        EXPECT_GT(SizeOf(bytes).x, 0);
    }
    EXPECT_FLOAT_EQ(SizeOf("色").x, TextStyle().size);
}

TEST(Text, NamesInOtherScriptsFindAFontAndRightToLeftOnesComeOutReversed) {
    for (const std::u32string name : {U"Дмитрий", U"Νίκος", U"민준", U"فاطمة", U"נועה", U"สมชาย", U"प्रिया", U"王芳"}) {
        for (const char32_t character : name) EXPECT_NE(Font::For(character), nullptr) << static_cast<int>(character);
    }
    for (const std::u32string name : {U"فاطمة", U"נועה"}) {
        // Shaped glyphs run from left to right, so in a right-to-left name the first glyph belongs
        // to the last character.
        const auto shaped = Font::For(name[0])->Shape(name);
        ASSERT_FALSE(shaped.empty());
        EXPECT_EQ(shaped.front().character, name.size() - 1);
        EXPECT_EQ(shaped.back().character, 0U);
    }
}

}  // namespace
}  // namespace engine
