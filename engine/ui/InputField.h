#pragma once
// An editable single- or multi-line text: focused by a press (or ActivateInputField), typed into
// from the frame's text input while focused, ended by Return (single line), Escape (restores the
// text it had when focused), a press elsewhere or DeactivateInputField.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// InputField. Defaults: empty, standard content, single line, no character limit, not read-only,
// '*' for password characters. The text is UTF-8; limits, caret and validation count code points.
// Typing is taken from Input::inputString ('\b' deletes backwards, '\n' is Return) and the Delete,
// Left, Right, Home, End and Escape keys, from the frame after the field got focus.
class InputField : public Selectable {
    ENGINE_COMPONENT(InputField, Selectable)
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
    // Which on-screen keyboard a touch device shows.
    enum class KeyboardType {
        Default = 0,
        ASCIICapable = 1,
        NumbersAndPunctuation = 2,
        URL = 3,
        NumberPad = 4,
        PhonePad = 5,
        NamePhonePad = 6,
        EmailAddress = 7,
        DecimalPad = 8
    };
    class OnChangeEvent : public UiEvent<const std::string&> {};
    class SubmitEvent : public UiEvent<const std::string&> {};
    // (text so far, caret position, typed character) -> the character to insert, 0 to refuse it.
    using OnValidateInput = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // enabled while the text is empty
    // Set by SetContentType for every type but Custom.
    LineType lineType = LineType::SingleLine;
    InputType inputType = InputType::Standard;
    CharacterValidation characterValidation = CharacterValidation::None;
    KeyboardType keyboardType = KeyboardType::Default;
    int characterLimit = 0;  // code points; 0 is no limit
    bool readOnly = false;
    char32_t asteriskChar = U'*';

    OnChangeEvent onValueChanged;     // after every change of the text
    SubmitEvent onEndEdit;            // when editing ends, with the final text
    OnValidateInput onValidateInput;  // replaces the built-in validation when set

    const std::string& text() const { return text_; }
    // Validates, truncates to the limit, raises onValueChanged when the text changed.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    bool multiLine() const { return lineType != LineType::SingleLine; }

    bool isFocused() const { return focused_; }
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    // Focuses the field (when active, interactable and it has a text component) and selects it.
    void ActivateInputField();
    // Ends editing: raises onEndEdit (after restoring the text when cancelled).
    void DeactivateInputField();

    // The built-in validation: ch when allowed at pos of text, else 0.
    char32_t Validate(const std::u32string& text, int pos, char32_t ch) const;

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
    }
    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) const {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
    }

private:
    template <class Self, class EngineVisitor>
    static void VisitOwnFields(Self& self, EngineVisitor& engineVisitor) {
        engineVisitor("textComponent", self.textComponent);
        engineVisitor("placeholder", self.placeholder);
        engineVisitor("contentType", self.contentType_);
        engineVisitor("lineType", self.lineType);
        engineVisitor("inputType", self.inputType);
        engineVisitor("characterValidation", self.characterValidation);
        engineVisitor("keyboardType", self.keyboardType);
        engineVisitor("characterLimit", self.characterLimit);
        engineVisitor("readOnly", self.readOnly);
        engineVisitor("asteriskChar", self.asteriskChar);
        engineVisitor("text", self.text_);
    }
    void Set(const std::string& value, bool sendCallback);
    void EnforceContentType();
    // Inserts one typed character at the caret; false when refused.
    bool Append(char32_t ch);
    void Backspace();
    void ForwardDelete();
    void Changed(const std::u32string& text);
    void UpdateLabel();

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
    bool wasCanceled_ = false;
    std::string originalText_;
    int caret_ = 0;
    std::int64_t activatedFrame_ = -1;
};

}  // namespace engine
