/*
 * Compares a text's vertices with the deformer switched off and on. The deformer works on the
 * generated vertices, six per character, and moves them along a curve, by extra spacing, or both.
 * Build has to come first in each test, since it creates the label and sets both pointers. The
 * default handles are read after a vertex pass, because the curve is derived from the laid out
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/curves/EasyTextDeformer.h"

namespace {

using engine::UIVertex;

class EasyTextDeformerTest : public presentationtest::PresentationTest {
protected:
    void Build(const char* content, engine::TextAnchor alignment) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Label");
        static_cast<engine::RectTransform*>(object->transform())->SetSizeDelta({400, 100});
        text = object->AddComponent<engine::Text>();
        text->fontSize = 20;
        text->alignment = alignment;
        // Lets the content run past the rectangle's width and so keeps it on one line, which the
        // fixed vertex indices in the tests rely on.
        text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        text->SetText(content);
        deformer = object->AddComponent<EasyTextDeformer>();
    }
    // The text's vertices without and with the deformer.
    std::vector<UIVertex> Plain() {
        // Switched off for one pass and then on again, so a following Deformed call sees the
        // deformer at work.
        deformer->SetEnabled(false);
        std::vector<UIVertex> out = text->GetVertices();
        deformer->SetEnabled(true);
        return out;
    }
    std::vector<UIVertex> Deformed() { return text->GetVertices(); }

    engine::Text* text = nullptr;
    EasyTextDeformer* deformer = nullptr;
};

TEST_F(EasyTextDeformerTest, AStraightDefaultCurveKeepsALeftAlignedLineInPlace) {
    Build("HELLO", engine::TextAnchor::UpperLeft);
    const std::vector<UIVertex> plain = Plain();
    const std::vector<UIVertex> bent = Deformed();
    ASSERT_EQ(bent.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_NEAR(bent[i].position.x, plain[i].position.x, 0.01f) << i;
        EXPECT_NEAR(bent[i].position.y, plain[i].position.y, 0.01f) << i;
    }
    EXPECT_TRUE(deformer->curveCreated);
    ASSERT_EQ(deformer->HandlesCount(), 4);
    // Vertex 4 belongs to the first character (0 to 5) and vertex 27 to the fifth (24 to 29). Four
    // handles divide the span between them into three equal parts, so handle 1 lies one third of
    // the way along.
    EXPECT_NEAR(deformer->handlesPositions[1].x,
                plain[4].position.x + (plain[27].position.x - plain[4].position.x) / 3.f, 1e-3f);
}

TEST_F(EasyTextDeformerTest, CentredSpacingSpreadsTheCharactersBothWays) {
    Build("ABCDE", engine::TextAnchor::MiddleCenter);
    // Without the curve, any movement comes from the spacing alone.
    deformer->useCurve = false;
    deformer->SetSpacing(2.f);
    const std::vector<UIVertex> plain = Plain();
    const std::vector<UIVertex> spread = Deformed();
    ASSERT_EQ(spread.size(), 30u);
    // A character moves by its distance from the middle one times the spacing: (0 - 2) * 2 = -4
    // for A, 0 for C and (4 - 2) * 2 = 4 for E.
    const float shifts[] = {-4.f, -2.f, 0.f, 2.f, 4.f};
    for (int c = 0; c < 5; ++c) {
        for (int v = 0; v < 6; ++v) {
            // Six vertices per character: c = 1 and v = 0 give index 6, the first vertex of B.
            const std::size_t i = static_cast<std::size_t>(c * 6 + v);
            EXPECT_NEAR(spread[i].position.x - plain[i].position.x, shifts[c], 1e-4f) << c;
            EXPECT_EQ(spread[i].position.y, plain[i].position.y);
        }
    }
    deformer->SetSpacing(0.f);  // nothing to do: unchanged
    EXPECT_EQ(Deformed().size(), 30u);
    EXPECT_EQ(Deformed()[0].position, plain[0].position);
}

TEST_F(EasyTextDeformerTest, SpacesLeaveNoEntriesButKeepTheirGap) {
    Build("A  B", engine::TextAnchor::UpperLeft);
    const std::vector<UIVertex> plain = Plain();
    // The plain text holds vertices for the spaces too, 4 * 6 = 24; the deformed text keeps the
    // two letters, 2 * 6 = 12.
    ASSERT_EQ(plain.size(), 24u);
    const std::vector<UIVertex> bent = Deformed();
    ASSERT_EQ(bent.size(), 12u);
    ASSERT_EQ(deformer->CharLines().size(), 1u);
    EXPECT_EQ(deformer->CharLines()[0].CharsCount(), 2);
    // B is the second character after the spaces are dropped, so it begins at 6, but the fourth in
    // the plain text, where it begins at 18.
    EXPECT_NEAR(bent[6].position.x, plain[18].position.x, 0.01f) << "B stays where it was";
}

TEST_F(EasyTextDeformerTest, HandlesAreAddedAndRemovedOnlyWhereTheyExist) {
    Build("HELLO", engine::TextAnchor::UpperLeft);
    // Runs one vertex pass so that the four default handles exist before they are edited.
    Deformed();
    ASSERT_EQ(deformer->HandlesCount(), 4);
    const engine::Vector3 first = deformer->handlesPositions[0];
    const engine::Vector3 second = deformer->handlesPositions[1];
    deformer->AddPoint(3);  // the last handle has no next one
    deformer->AddPoint(-1);
    // The valid indices are 0 to 3, so 4 is just past the end and has to be ignored.
    deformer->RemovePoint(4);
    EXPECT_EQ(deformer->HandlesCount(), 4);
    deformer->AddPoint(0);
    ASSERT_EQ(deformer->HandlesCount(), 5);
    EXPECT_EQ(deformer->handlesPositions[1], (first + second) * 0.5f);
    // Takes out the midpoint just inserted, which puts the old second handle back at index 1.
    deformer->RemovePoint(1);
    EXPECT_EQ(deformer->handlesPositions[1], second);
    deformer->handlesPositions = {first};  // one handle is no curve: the text stays as it is
    const std::vector<UIVertex> plain = Plain();
    EXPECT_EQ(Deformed()[0].position, plain[0].position);
}

}  // namespace
