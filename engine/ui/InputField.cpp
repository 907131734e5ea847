/*
 * Edits a line or block of text from keyboard input. Text is stored as UTF-8, but each edit
 * decodes it to code points, works at caret_ and encodes it back, so positions never split a
 * character. Programmatic changes go through Set, which filters a whole string; typed characters
 * go from Update through Append or the delete methods to Changed. Both paths refresh the label
 * before raising onValueChanged. Focus brackets an edit: ActivateInputField saves the text, and
 * DeactivateInputField restores it on cancel and raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <string_view>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

constexpr char32_t kBackspace = U'\b';
constexpr char32_t kNewline = U'\n';
constexpr char32_t kCarriageReturn = U'\r';
// The DEL control character. Append refuses it as text, since forward deletion is driven by the
// Delete key in Update.
constexpr char32_t kDelete = 0x7F;
// Punctuation accepted anywhere in an e-mail address. '@' and '.' are left out because Validate
// limits where or how often they may occur.
constexpr std::u32string_view kEmailSpecials = U"!#$%&'*+-/=?^_`{|}~";

// Decodes UTF-8; malformed bytes are skipped.
std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot
        // start one, such as a stray continuation byte.
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte. For C3 A9, 0xC3 & 0x1F is 3, and (3
        // << 6) | 0x29 gives 0xE9.
        char32_t cp = length == 1 ? b : b & (0xFF >> (length + 1));
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((c >> 6) != 0x2) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            // Step one byte, not the whole sequence, so valid text after a broken lead byte
            // survives: C3 followed by 'A' still yields 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Inverse of Decode: the ranges pick one to four bytes, so 0xE9 becomes C3 A9. The reserve is the
// minimum, one byte per code point.
std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// These three tests cover ASCII only, so an accented letter fails Alphanumeric validation though
// Name validation accepts it.
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool IsLower(char32_t c) { return c >= U'a' && c <= U'z'; }
// Letters beyond ASCII are taken as letters without case.
bool IsLetter(char32_t c) { return IsUpper(c) || IsLower(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7); }
bool IsWordBreak(char32_t c) { return c == U' ' || c == U'\''; }

}  // namespace

ENGINE_REGISTER_COMPONENT(InputField)

void InputField::Awake() {
    Selectable::Awake();
    // The preset is applied again over the separately visited line, input, keyboard and validation
    // fields, so contentType_ wins over their values unless it is Custom.
    EnforceContentType();
}

void InputField::OnEnable() { UpdateLabel(); }

void InputField::OnDisable() {
    // Disabling a focused field ends its edit, so onEndEdit is raised here too.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    EnforceContentType();
    // The text may no longer be valid for the new type.
    const std::string current = text_;
    // Emptied first because Set returns early when the value equals text_, which would skip the
    // new validation. No onValueChanged is raised, even if characters are dropped.
    text_.clear();
    Set(current, false);
}

void InputField::EnforceContentType() {
    auto apply = [this](LineType line, InputType input, KeyboardType keyboard, CharacterValidation validation) {
        lineType = line;
        inputType = input;
        keyboardType = keyboard;
        characterValidation = validation;
    };
    // Standard and Autocorrected keep the current line type. Going from IntegerNumber to Standard
    // therefore stays single line; an earlier multi-line setting is not brought back.
    const LineType keep = lineType;
    switch (contentType_) {
        case ContentType::Standard:
            apply(keep, InputType::Standard, KeyboardType::Default, CharacterValidation::None);
            break;
        case ContentType::Autocorrected:
            apply(keep, InputType::AutoCorrect, KeyboardType::Default, CharacterValidation::None);
            break;
        case ContentType::IntegerNumber:
            apply(LineType::SingleLine, InputType::Standard, KeyboardType::NumberPad, CharacterValidation::Integer);
            break;
        case ContentType::DecimalNumber:
            apply(LineType::SingleLine, InputType::Standard, KeyboardType::DecimalPad, CharacterValidation::Decimal);
            break;
        case ContentType::Alphanumeric:
            apply(LineType::SingleLine, InputType::Standard, KeyboardType::ASCIICapable,
                  CharacterValidation::Alphanumeric);
            break;
        case ContentType::Name:
            apply(LineType::SingleLine, InputType::Standard, KeyboardType::NamePhonePad, CharacterValidation::Name);
            break;
        case ContentType::EmailAddress:
            apply(LineType::SingleLine, InputType::Standard, KeyboardType::EmailAddress,
                  CharacterValidation::EmailAddress);
            break;
        case ContentType::Password:
            apply(LineType::SingleLine, InputType::Password, KeyboardType::Default, CharacterValidation::None);
            break;
        case ContentType::Pin:
            apply(LineType::SingleLine, InputType::Password, KeyboardType::NumberPad, CharacterValidation::Integer);
            break;
        case ContentType::Custom:
            break;
    }
}

void InputField::SetText(const std::string& value) { Set(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Set(value, false); }

// Rebuilds the value character by character as if typed at the end. Refused characters do not
// count towards the limit: with Integer validation and a limit of 3, "1a2b34" becomes "123".
void InputField::Set(const std::string& value, bool sendCallback) {
    if (value == text_) return;
    const std::u32string typed = Decode(value);
    std::u32string accepted;
    accepted.reserve(typed.size());
    for (char32_t ch : typed) {
        if (characterLimit > 0 && static_cast<int>(accepted.size()) >= characterLimit) break;
        if (!multiLine() && (ch == kNewline || ch == kCarriageReturn)) continue;
        if (characterValidation != CharacterValidation::None) {
            // Validate sees the text accepted so far, not the raw input, and may change the case
            // of the character as well as refuse it.
            ch = Validate(accepted, static_cast<int>(accepted.size()), ch);
            if (ch == 0) continue;
        }
        accepted.push_back(ch);
    }
    std::string next = Encode(accepted);
    // A shorter text must not leave the caret past its end.
    caret_ = std::min(caret_, static_cast<int>(accepted.size()));
    // Filtering can turn a different value into the current text, for example "12x" into "12".
    // That is no change, so listeners are not called, but the label is still refreshed.
    if (next == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(next);
    UpdateLabel();
    if (sendCallback) onValueChanged.Invoke(text_);
}

// Counts code points, not bytes: in a text holding one two-byte character the highest caret
// position is 1.
void InputField::SetCaretPosition(int position) {
    const int length = static_cast<int>(Decode(text_).size());
    caret_ = std::clamp(position, 0, length);
}

void InputField::ActivateInputField() {
    if (!textComponent.Get() || !IsActive() || !IsInteractable()) return;
    // Calling this on a focused field keeps the caret and originalText_, so Escape still returns
    // to the text from the start of the edit.
    if (!focused_) {
        focused_ = true;
        wasCanceled_ = false;
        originalText_ = text_;
        caret_ = static_cast<int>(Decode(text_).size());
        activatedFrame_ = Time::frameCount();
        UpdateLabel();
    }
    // Keep the event system's selection on the field, so a press elsewhere ends the edit.
    EventSystem* system = EventSystem::current();
    // OnSelect also leads here, so alreadySelecting() keeps this from starting a second selection
    // while one is in progress.
    if (system && !system->alreadySelecting() && system->currentSelectedGameObject() != gameObject()) {
        system->SetSelectedGameObject(gameObject());
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before any listener runs, so a listener that calls DeactivateInputField again
    // returns at the guard and onEndEdit is not raised twice.
    focused_ = false;
    // Restoring comes before onEndEdit so listeners receive the original text. onValueChanged is
    // raised as well if the text really changed.
    if (wasCanceled_) Set(originalText_, true);
    wasCanceled_ = false;
    caret_ = 0;
    UpdateLabel();
    onEndEdit.Invoke(text_);
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

// Judges one insertion without changing any state. In text, pos - 1 is the character before the
// insertion point and pos the one after it; at() gives 0 outside the text, which matches no rule.
char32_t InputField::Validate(const std::u32string& text, int pos, char32_t ch) const {
    if (characterValidation == CharacterValidation::None) return ch;
    const auto at = [&text](int i) {
        return i >= 0 && i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : 0;
    };
    switch (characterValidation) {
        case CharacterValidation::Integer:
        case CharacterValidation::Decimal: {
            // Nothing goes in front of a leading minus.
            if (pos == 0 && !text.empty() && text.front() == U'-') return 0;
            if (IsDigit(ch)) return ch;
            // A minus is accepted at the start only and a decimal point once. Setting "-1.2.3"
            // gives "-1.23" as Decimal and "-123" as Integer.
            if (ch == U'-' && pos == 0) return ch;
            if (ch == U'.' && characterValidation == CharacterValidation::Decimal &&
                text.find(U'.') == std::u32string::npos) {
                return ch;
            }
            return 0;
        }
        case CharacterValidation::Alphanumeric:
            return IsDigit(ch) || IsUpper(ch) || IsLower(ch) ? ch : 0;
        // Fixes case and spacing as the name grows: "john o'neil" becomes "John O'neil". The
        // letter after an apostrophe keeps the case it was typed in.
        case CharacterValidation::Name: {
            const char32_t before = at(pos - 1), after = at(pos);
            if (IsLetter(ch)) {
                // Words start upper case and go on lower case (an apostrophe starts a word part).
                const bool wordStart = pos == 0 || before == U' ';
                if (wordStart && IsLower(ch)) return ch - U'a' + U'A';
                if (!wordStart && before != U'\'' && IsUpper(ch)) return ch - U'A' + U'a';
                return ch;
            }
            if (ch == U' ' || ch == U'\'') {
                if (pos == 0) return 0;  // no leading space or apostrophe
                // Both neighbours are checked because the caret may be inside the text; two
                // separators never end up side by side, and a name holds one apostrophe at most.
                if (IsWordBreak(before) || IsWordBreak(after)) return 0;
                if (ch == U'\'' && text.find(U'\'') != std::u32string::npos) return 0;
                return ch;
            }
            return 0;
        }
        case CharacterValidation::EmailAddress: {
            if (IsDigit(ch) || IsUpper(ch) || IsLower(ch)) return ch;
            if (ch == U'@') return text.find(U'@') == std::u32string::npos ? ch : 0;
            if (kEmailSpecials.find(ch) != std::u32string_view::npos) return ch;
            // Dots may not touch: "a..b@@c" is accepted as "a.b@c", the second '@' being refused
            // by the single '@' rule.
            if (ch == U'.') return at(pos - 1) != U'.' && at(pos) != U'.' ? ch : 0;
            return 0;
        }
        case CharacterValidation::None:
            break;
    }
    return ch;
}

bool InputField::Append(char32_t ch) {
    if (readOnly || ch == kDelete || ch == 0) return false;
    std::u32string text = Decode(text_);
    // insert needs a valid position, and the text may have been changed since the caret was last
    // set.
    caret_ = std::clamp(caret_, 0, static_cast<int>(text.size()));
    if (onValidateInput) {
        // The callback takes the place of Validate, and its result is inserted as is, unless it is
        // 0. It runs before the limit check, so it is called even when the field is full.
        ch = onValidateInput(text_, caret_, ch);
    } else if (characterValidation != CharacterValidation::None) {
        ch = Validate(text, caret_, ch);
    }
    if (ch == 0) return false;
    if (characterLimit > 0 && static_cast<int>(text.size()) >= characterLimit) return false;
    text.insert(text.begin() + caret_, ch);
    // Moved before Changed so that listeners see the caret behind the new character: typing 'b'
    // into "ac" at 1 gives "abc" and caret 2.
    ++caret_;
    Changed(text);
    return true;
}

void InputField::Backspace() {
    if (readOnly) return;
    std::u32string text = Decode(text_);
    caret_ = std::clamp(caret_, 0, static_cast<int>(text.size()));
    // At the start there is nothing to delete, and no event is raised.
    if (caret_ == 0) return;
    text.erase(text.begin() + (caret_ - 1));
    --caret_;
    Changed(text);
}

void InputField::ForwardDelete() {
    if (readOnly) return;
    std::u32string text = Decode(text_);
    caret_ = std::clamp(caret_, 0, static_cast<int>(text.size()));
    if (caret_ >= static_cast<int>(text.size())) return;
    text.erase(text.begin() + caret_);
    // The caret stays put, since the following characters move up to it.
    Changed(text);
}

// Common end of the typed edits. Text and label are already current when listeners run, so they
// may read text() or set it again.
void InputField::Changed(const std::u32string& text) {
    text_ = Encode(text);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::Update() {
    // The frame that gave the focus does not type: its input was meant for the press.
    if (!focused_ || Time::frameCount() == activatedFrame_) return;
    for (char32_t ch : Decode(Input::inputString())) {
        if (!focused_) return;  // a listener ended the edit
        if (ch == kBackspace) {
            Backspace();
        } else if (ch == kNewline || ch == kCarriageReturn) {
            // Return submits in SingleLine and MultiLineSubmit, and the rest of the frame's input
            // is dropped: "ab\ncd" types "ab" and ends the edit.
            if (lineType != LineType::MultiLineNewline) {
                DeactivateInputField();
                return;
            }
            Append(kNewline);
        } else {
            Append(ch);
        }
    }
    // The last character's listener may have ended the edit after the check in the loop; the keys
    // below must not act on an unfocused field.
    if (!focused_) return;
    const int length = static_cast<int>(Decode(text_).size());
    if (Input::GetKeyDown(KeyCode::Delete)) ForwardDelete();
    if (Input::GetKeyDown(KeyCode::LeftArrow)) caret_ = std::max(0, caret_ - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) caret_ = std::min(length, caret_ + 1);
    if (Input::GetKeyDown(KeyCode::Home)) caret_ = 0;
    if (Input::GetKeyDown(KeyCode::End)) caret_ = length;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Must be set before the call, which reads it to decide whether to restore the text.
        wasCanceled_ = true;
        DeactivateInputField();
    }
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) {
        if (inputType == InputType::Password) {
            // One mask character per code point, not per byte, so a two-byte letter shows as a
            // single asterisk.
            const std::u32string masked(Decode(text_).size(), asteriskChar);
            label->SetText(Encode(masked));
        } else {
            label->SetText(text_);
        }
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

}  // namespace engine
