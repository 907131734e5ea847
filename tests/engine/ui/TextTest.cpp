/*
 * Checks how Text turns a string into displayed characters, lines and vertices, and how mesh
 * effects on the same object rewrite those vertices. The expected numbers rest on simple metrics:
 * a character is half the font size wide and a line is as tall as the font size, so 10 by 20 at
 * size 20. Positions are relative to the centre of the box, with y pointing up. Tests set fields
 * directly after MakeText and then read a result, which has to reflect the new settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class TextTest : public enginetest::EngineTest {
protected:
    // A text of font size 20 (characters 10 wide) in a centred box.
    Text* MakeText(const std::string& value, Vector2 size = {200, 100}) {
        // Each call makes its own canvas, so several texts in one test do not share a parent.
        RectTransform* rt = uitest::MakeCentered("Label", uitest::MakeCanvas()->transform(), size);
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->fontSize = 20;
        text->SetText(value);
        return text;
    }
};

// Moves every vertex right by 5.
class NudgeRight : public BaseMeshEffect {
public:
    void ModifyMesh(std::vector<UIVertex>& vertices) override {
        // Edits the stream in place and keeps its length, unlike Shadow and Outline, which add
        // copies.
        for (auto& v : vertices) v.position.x += 5.f;
    }
};

// One row of the width table: the raw string, whether its tags are parsed, and the width expected
// at font size 20.
struct WidthCase {
    const char* text;
    bool richText;
    float width;
};

TEST_F(TextTest, PreferredWidthCountsDisplayedCharactersOnly) {
    // The sized row is 2 * 20 + 10 = 50, and the unparsed bold row shows all 9 characters, so 90.
    // The euro literal is split because the digit 5 would otherwise be read as part of the hex
    // escape before it.
    const WidthCase cases[] = {
        {"Hello", true, 50},
        {"<b>He</b><color=#ff0000>llo</color>", true, 50},
        {"<i>a</i><color=red>b</color><color=#11223344>c</color>", true, 30},
        {"<size=40>Hi</size>!", true, 50},  // sized characters are wider
        {"<x>y", true, 40},                 // not a tag: shown as it stands
        {"<b>Hi</b>", false, 90},           // rich text off: tags are text
        {"ab\nlonger", true, 60},           // the widest line
        {"\xE2\x82\xAC"
         "5",
         true, 20},  // one euro sign, one digit
        {"", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Text* text = MakeText(c.text);
        text->supportRichText = c.richText;
        EXPECT_FLOAT_EQ(text->preferredWidth(), c.width);
    }
}

TEST_F(TextTest, SixVerticesPerDisplayedCharacterWithEmptyQuadsForSpaces) {
    Text* text = MakeText("<color=#ff0000>ab</color> c");
    EXPECT_EQ(text->displayedText(), "ab c");
    const auto& v = text->GetVertices();
    // Tags give no vertices: "ab c" has 4 characters of 6 vertices, so character n starts at index
    // 6n.
    ASSERT_EQ(v.size(), 4u * 6u);
    // The space (character 2) has no area; the letters do.
    EXPECT_EQ(v[12].position, v[15].position);
    EXPECT_FALSE(v[0].position == v[3].position);
    EXPECT_EQ(v[0].color, (Color32{255, 0, 0, 255}));
    // Index 18 is the "c", which stands after the closing tag and so has the text's own colour
    // again.
    EXPECT_EQ(v[18].color, (Color32{50, 50, 50, 255}));
    // Upper left: the first glyph's top left corner is the box's top left.
    EXPECT_EQ(v[0].position, Vector3(-100, 50, 0));
    EXPECT_EQ(v[4].position, Vector3(-100, 30, 0));
    // The "c" is character 3, so its left edge is -100 + 3 * 10 = -70.
    EXPECT_EQ(v[18].position, Vector3(-70, 50, 0));
}

// An anchor and the top left corner it should give the first glyph.
struct AlignCase {
    TextAnchor anchor;
    Vector3 firstTopLeft;
};

TEST_F(TextTest, AlignmentPlacesTheLinesInTheBox) {
    // "ab" is 20 by 20 in a box from (-100, -50) to (100, 50). Centred, it starts at (-10, 10); at
    // the lower right, at 100 - 20 = 80 and -50 + 20 = -30.
    const AlignCase cases[] = {
        {TextAnchor::UpperLeft, {-100, 50, 0}},
        {TextAnchor::MiddleCenter, {-10, 10, 0}},
        {TextAnchor::LowerRight, {80, -30, 0}},
        {TextAnchor::MiddleRight, {80, 10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        Text* text = MakeText("ab");
        text->alignment = c.anchor;
        EXPECT_EQ(text->GetVertices()[0].position, c.firstTopLeft);
    }
}

TEST_F(TextTest, WrapsAtSpacesAndInsideLongWords) {
    // 35 holds three characters of 10. The space stays on the first line as character 2, so the
    // second line starts at 3.
    Text* text = MakeText("aa bb", {35, 100});
    ASSERT_EQ(text->lines().size(), 2u);
    EXPECT_EQ(text->lines()[1].startCharIdx, 3);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 40);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 50);  // unwrapped

    // With no space to break at, the word itself is cut after three characters.
    text->SetText("aaaaa");
    ASSERT_EQ(text->lines().size(), 2u);
    EXPECT_EQ(text->lines()[1].startCharIdx, 3);

    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(text->lines().size(), 1u);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 20);
}

TEST_F(TextTest, LineInfoIndexesDisplayedCharacters) {
    Text* text = MakeText("<b>ab</b>\ncd");
    text->lineSpacing = 1.5f;
    ASSERT_EQ(text->lines().size(), 2u);
    // The tags are not counted but the newline is, as character 2, so "c" is character 3.
    EXPECT_EQ(text->lines()[1].startCharIdx, 3);
    EXPECT_FLOAT_EQ(text->lines()[1].topY, 50 - 30);
    EXPECT_EQ(text->characters().size(), 5u);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 60);
}

TEST_F(TextTest, TruncatedLinesGiveNoVertices) {
    Text* text = MakeText("ab\ncd\nef", {200, 45});
    // Two lines need 40 of the 45 available; a third would need 60 and is dropped.
    EXPECT_EQ(text->lines().size(), 2u);
    EXPECT_EQ(text->GetVertices().size(), 6u * 6u);  // "ab\ncd\n"
    text->verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(text->GetVertices().size(), 8u * 6u);

    Text* tooSmall = MakeText("ab", {200, 10});
    // The box is lower than a single line of 20, so even the first line is dropped.
    EXPECT_TRUE(tooSmall->GetVertices().empty());
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    Text* text = MakeText("abcdefghij", {100, 30});
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 10;
    text->resizeTextMaxSize = 40;
    // Ten characters of size s are 5s wide: one line fits up to size 20; larger sizes need two
    // lines, which are too tall.
    EXPECT_EQ(text->fontSizeUsed(), 20);
    text->resizeTextMaxSize = 12;
    EXPECT_EQ(text->fontSizeUsed(), 12);
    // At the minimum size of 10, 20 characters fit across 100, so 80 need four lines, 40 tall in a
    // box of 30.
    text->SetText(std::string(80, 'a'));
    text->resizeTextMaxSize = 40;
    EXPECT_EQ(text->fontSizeUsed(), 10);  // nothing fits: the minimum
}

TEST_F(TextTest, MeshModifiersRewriteTheStream) {
    Text* text = MakeText("ab");
    auto* nudge = text->gameObject()->AddComponent<NudgeRight>();
    EXPECT_EQ(text->GetVertices()[0].position, Vector3(-95, 50, 0));
    // Disabling an effect has to mark the mesh dirty, or the nudged vertices would still be
    // returned.
    nudge->SetEnabled(false);
    EXPECT_TRUE(text->verticesDirty());
    EXPECT_EQ(text->GetVertices()[0].position, Vector3(-100, 50, 0));

    auto* shadow = text->gameObject()->AddComponent<Shadow>();
    shadow->effectDistance = {2, -3};
    const auto& shadowed = text->GetVertices();
    // 12 vertices of shadow and 12 of text. The shadow's first corner is (-100 + 2, 50 - 3).
    ASSERT_EQ(shadowed.size(), 24u);
    EXPECT_EQ(shadowed[0].position, Vector3(-98, 47, 0));  // the shadow first, below the text
    EXPECT_EQ(shadowed[0].color, (Color32{0, 0, 0, 128}));
    EXPECT_EQ(shadowed[12].position, Vector3(-100, 50, 0));
    // Switched off so that the outline works on the 12 plain vertices.
    shadow->SetEnabled(false);

    auto* outline = text->gameObject()->AddComponent<Outline>();
    outline->effectColor = Color::white();
    text->color.a = 0.5f;
    const auto& outlined = text->GetVertices();
    // Four offset copies and the text itself: 5 * 12 = 60. Index 36 begins the fourth copy, moved
    // by (-1, 1).
    ASSERT_EQ(outlined.size(), 60u);
    EXPECT_EQ(outlined[0].color.a, 128);  // the graphic's alpha carries over
    EXPECT_EQ(outlined[36].position, Vector3(-101, 51, 0));
}

TEST_F(TextTest, MalformedUtf8ShowsReplacementCharacters) {
    // The literal is split because "b" is a hex digit and would be read into the escape before it.
    Text* text = MakeText(
        "a\xFF"
        "b\xE2\x82");
    // One replacement per malformed byte: the cut-off sequence gives two.
    const std::vector<char32_t> expected{U'a', U'\uFFFD', U'b', U'\uFFFD', U'\uFFFD'};
    EXPECT_EQ(text->characters(), expected);
}

}  // namespace
