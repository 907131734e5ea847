/*
 * Drives an InputField through scripted pointer, key and text input and compares its text, label,
 * placeholder and events. Input is queued through InputFeed and takes effect when a frame runs, so
 * the helpers queue first and then tick. The fixture's listeners append to changes and ends, which
 * the tests read as a history of the edit. A field needs focus, by a click or by activation, in an
 * earlier frame than the text it is to receive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerTestUtil.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;
using pointertest::At;
using pointertest::Frame;

namespace {

class InputFieldTest : public enginetest::EngineTest {
protected:
    // The field covers y -30 to 30 and Elsewhere y 350 to 450, so a click at (0, 0) or (0, 400)
    // hits exactly one of them. Both texts are taken out of ray casting so that hits land on the
    // box image, which shares its object with the field.
    void SetUp() override {
        EngineTest::SetUp();
        pointertest::MakeEventSystem();
        Canvas* canvas = pointertest::MakeHitCanvas();
        pointertest::MakeImage("Elsewhere", canvas->transform(), {100, 100}, {0, 400});
        Image* box = pointertest::MakeImage("Field", canvas->transform(), {400, 60});
        label = uitest::MakeCentered("Text", box->transform(), {380, 60})->gameObject()->AddComponent<Text>();
        label->raycastTarget = false;
        hint = uitest::MakeCentered("Placeholder", box->transform(), {380, 60})->gameObject()->AddComponent<Text>();
        hint->raycastTarget = false;
        field = box->gameObject()->AddComponent<InputField>();
        field->textComponent = label;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    }
    // Click runs two frames, so focus has settled before the check. A failed ASSERT leaves just
    // this helper; the calling test carries on.
    void Focus() {
        pointertest::Click(At(0, 0));
        ASSERT_TRUE(field->isFocused());
    }
    // The whole string arrives in a single frame, so the field has to handle several characters at
    // once.
    static void Type(const std::string& text) {
        InputFeed::Text(text);
        Frame();
    }
    static void Press(KeyCode key) {
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
        pointertest::Frames(2);
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

using Texts = std::vector<std::string>;

TEST_F(InputFieldTest, TypingRespectsTheLimitAndReturnEndsTheEdit) {
    field->characterLimit = 4;
    Focus();
    // The literal is split because a hex escape takes in all hex digits that follow: in one piece,
    // the c and d would become part of \xA9.
    Type(
        "ab\xC3\xA9"
        "cd");  // é counts as one character
    EXPECT_EQ(field->text(),
              "ab\xC3\xA9"
              "c");
    // One notification per accepted character. The d is over the limit of 4 and leaves no entry.
    EXPECT_EQ(changes, (Texts{"a", "ab", "ab\xC3\xA9",
                              "ab\xC3\xA9"
                              "c"}));
    EXPECT_EQ(label->text(), field->text());
    EXPECT_FALSE(hint->enabled());
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "ab\xC3\xA9");
    Press(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (Texts{"ab\xC3\xA9"}));
    Type("zz");  // not focused any more
    EXPECT_EQ(field->text(), "ab\xC3\xA9");
}

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTyped) {
    struct Case {
        InputField::ContentType type;
        std::string typed;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {InputField::ContentType::IntegerNumber, "-12a3.4-", "-1234"},
        {InputField::ContentType::DecimalNumber, "1.2.3x", "1.23"},
        {InputField::ContentType::Alphanumeric, "ab_c 12!", "abc12"},
        {InputField::ContentType::EmailAddress, "a..b@@c.d", "a.b@c.d"},
        {InputField::ContentType::Name, "john o'neil  smith", "John O'neil Smith"},
        {InputField::ContentType::Standard, "any thing!", "any thing!"},
    };
    for (const Case& c : cases) {
        field->SetContentType(c.type);
        field->SetTextWithoutNotify("");
        field->ActivateInputField();
        // Lets the activation take effect first, since text that arrives in the focusing frame is
        // dropped.
        Frame();
        Type(c.typed);
        EXPECT_EQ(field->text(), c.kept) << static_cast<int>(c.type);
        field->DeactivateInputField();
        field->SetText(c.typed);  // set from code: the same rules
        EXPECT_EQ(field->text(), c.kept) << static_cast<int>(c.type);
    }
    field->SetContentType(InputField::ContentType::Pin);
    EXPECT_EQ(field->characterValidation, InputField::CharacterValidation::Integer);
    EXPECT_EQ(field->inputType, InputField::InputType::Password);
}

TEST_F(InputFieldTest, PasswordShowsAsterisksAndPlaceholderShowsWhenEmpty) {
    EXPECT_TRUE(hint->enabled());
    field->SetContentType(InputField::ContentType::Password);
    field->SetText(
        "s\xC3\xA9"
        "cret");
    // One asterisk per character, not per byte: the text has 6 characters in 7 bytes.
    EXPECT_EQ(label->text(), "******");
    EXPECT_EQ(field->text(),
              "s\xC3\xA9"
              "cret");
    EXPECT_FALSE(hint->enabled());
    field->SetText("");
    EXPECT_TRUE(hint->enabled());
}

TEST_F(InputFieldTest, EscapeRestoresTheTextFromBeforeTheEdit) {
    field->SetText("keep");
    // Forgets what setting the text recorded, so that changes covers the edit alone.
    changes.clear();
    Focus();
    Type("xyz");
    EXPECT_EQ(field->text(), "keepxyz");
    Press(KeyCode::Escape);
    EXPECT_EQ(field->text(), "keep");
    // Cancelling still ends the edit: onEndEdit and onValueChanged both report the restored text.
    EXPECT_EQ(ends, (Texts{"keep"}));
    EXPECT_EQ(changes.back(), "keep");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    Focus();
    Type("hi");
    pointertest::Click(At(0, 400));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (Texts{"hi"}));
}

TEST_F(InputFieldTest, TheFocusingFrameDoesNotType) {
    // The press and the x are queued for the same frame; the press gives focus, but the x is not
    // typed.
    InputFeed::PointerDown(At(0, 0));
    InputFeed::Text("x");
    Frame();
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "");
    Type("y");
    EXPECT_EQ(field->text(), "y");
}

TEST_F(InputFieldTest, ValidatorCallbackAndEditingKeys) {
    field->SetContentType(InputField::ContentType::IntegerNumber);
    // The returned character is the one inserted, and 0 rejects it: a becomes A, and ! is dropped.
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
        return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : (c == U'!' ? 0 : c);
    };
    Focus();
    Type("ab!c");  // the callback replaces the number rule
    EXPECT_EQ(field->text(), "ABC");
    Press(KeyCode::Home);
    Press(KeyCode::Delete);
    EXPECT_EQ(field->text(), "BC");
    // From BC, End puts the caret at 2 and the left arrow at 1, so the backspace character removes
    // the B and leaves the caret at 0.
    Press(KeyCode::End);
    Press(KeyCode::LeftArrow);
    Type("\b");
    EXPECT_EQ(field->text(), "C");
    EXPECT_EQ(field->caretPosition(), 0);
}

TEST_F(InputFieldTest, MultiLineReadOnlyAndNotInteractable) {
    field->lineType = InputField::LineType::MultiLineNewline;
    Focus();
    Type("a\nb");
    EXPECT_EQ(field->text(), "a\nb");
    EXPECT_TRUE(field->isFocused());
    field->readOnly = true;
    // Read-only blocks deletion as well as insertion, although the field keeps its focus.
    Type("c\b");
    EXPECT_EQ(field->text(), "a\nb");
    // The edit has to end first, because the click below tests that a field without focus does not
    // gain it.
    field->DeactivateInputField();
    field->interactable = false;
    pointertest::Click(At(0, 0));
    EXPECT_FALSE(field->isFocused());
    field->lineType = InputField::LineType::SingleLine;
    field->SetText("x\ny");  // a single line drops line breaks
    EXPECT_EQ(field->text(), "xy");
}

}  // namespace
