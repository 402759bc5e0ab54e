/*
 * Builds the reverb window's controls and runs its small display, which switches between the
 * type's name and the parameter being edited. Open creates the controls and files the name
 * pictures and value fields in two lists, where position k stands for parameter k. An edit reaches
 * ListenToValueChanged, which only notes the index; the next Idle passes the clock to
 * UpdatePrmText, which shows the noted pair or, once the hold time has run out, goes back to the
 * type's name. Nothing on the display changes outside Idle once Open is done.
 */
#include "addons/effects/reverb/family/YZLM_ReverbEditor.h"

#include "addons/effects/reverb/family/YZLM_ReverbGraph.h"
#include "addons/effects/toolkit/pictures/YPicture.h"
#include "addons/effects/toolkit/sliders/YAnimSliders.h"

#include <cctype>

using namespace reverb;

namespace {

constexpr std::int64_t kSliderDirection = 5;
// Right-aligned and centred vertically.
constexpr std::int64_t kRightCentred = 20;
// Height of one name in the strip picture, equal to kNameRect's height of 80 - 71.
constexpr std::int64_t kNameRowHeight = 9;
// Name ids count strip rows from here: id 1004 is row 4, which starts 36 pixels down.
constexpr std::int64_t kNameBase = 1000;

} // namespace

YZLM_ReverbTextEdit* YZLM_ReverbTextEdit::Create(YGuiEditor* editor, const YRect& rect,
                                                 std::int64_t tag, YBitmap* font,
                                                 const char* characters, std::int64_t width,
                                                 std::int64_t height, std::int64_t placement,
                                                 const YPoint& offset, std::int64_t editMode) {
    // The new field belongs to the caller until it is handed to the toolkit editor.
    auto* field = new YZLM_ReverbTextEdit(editor, rect, tag);
    field->SetEditMode(editMode);
    field->SetFontBitmap(font, characters, width, height, placement, offset);
    return field;
}

void YZLM_ReverbTextEdit::ToUpper(char* text) {
    // A null text is left alone. The detour through unsigned char is needed because toupper is
    // undefined for negative char values.
    for (; text != nullptr && *text != '\0'; ++text)
        *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

void YZLM_ReverbTextEdit::upperCaseShownText() {
    char upper[kTextLength + 1];
    GetText(upper, kTextLength);
    ToUpper(upper);
    // Calls the base version by name; the override would call this method again and never end.
    YFontTextEdit::SetText(upper);
}

void YZLM_ReverbTextEdit::SetText(const char* text) {
    YFontTextEdit::SetText(text);
    upperCaseShownText();
}

void YZLM_ReverbTextEdit::UpdateText() {
    // The base refreshes the text first, so the upper-casing has to come after it.
    YFontTextEdit::UpdateText();
    upperCaseShownText();
}

// The model is held by reference and must outlive the editor, as kRoom and kHall do.
YZLM_ReverbEditor::YZLM_ReverbEditor(YEditorWrapper* wrapper, const ReverbModel& model)
    : YOldGuiEditor(wrapper), model_(model) {
    SetSize(312, 166);
}

void YZLM_ReverbEditor::Open() {
    // The backdrop is added by CreateRevName, ahead of the names and values that lie on top of it.
    MakeBackground(kPanel);
    CreateRevName();
    CreateGraph();
    CreateAllSlider();
    CreateAllTextEdit();
}

void YZLM_ReverbEditor::Close() {
    // The toolkit editor owns and deletes the controls; the lists only refer to them.
    names_.RemoveAllObjects(false);
    values_.RemoveAllObjects(false);
    // While graph_ is null, ListenToValueChanged notes no edits.
    graph_ = nullptr;
    idleName_ = nullptr;
    backdrop_ = nullptr;
}

void YZLM_ReverbEditor::Idle(YEvent*, const YPoint&, std::int64_t, std::int64_t,
                             std::uint64_t time) {
    UpdatePrmText(time);
}

void YZLM_ReverbEditor::ListenToValueChanged(std::int64_t index, float value) {
    YOldGuiEditor::ListenToValueChanged(index, value);
    // Only the user's own edits come this way, never the instrument's values.
    if (graph_ != nullptr && parameterStorage() != nullptr && index >= 0 &&
        index < parameterStorage()->GetNumParameters()) {
        // Only the latest index is kept, so of several edits between two Idle calls the last one
        // is displayed.
        pending_ = true;
        pendingIndex_ = index;
    }
}

void YZLM_ReverbEditor::CreateRevName() {
    AddEditorControl(YBitmapPicture::Create(this, kTypeNameRect, -2, GetBitmap(kTypeName), {0, 0}));
    // The offset equals the rectangle's corner, so the picture repeats the piece of panel beneath
    // the display and blends in. The tag -2 names no parameter.
    backdrop_ = YBitmapPicture::Create(this, kBackdropRect, -2, GetBitmap(kPanel),
                                       {kBackdropRect.left, kBackdropRect.top});
    AddEditorControl(backdrop_);
}

void YZLM_ReverbEditor::CreateGraph() {
    YBitmap* panel = GetBitmap(kPanel);
    graph_ = YZLM_ReverbGraph::Create(this, kGraphRect, kGraphTag, model_.start, panel, panel,
                                      panel, {kGraphRect.left, kGraphRect.top}, GetBitmap(kDot),
                                      kDotRect, kDotFrames);
    AddEditorControl(graph_);
}

void YZLM_ReverbEditor::CreateAllSlider() {
    // The slider's position also serves as its offset into the panel picture, so the background
    // behind the knob lines up with the window.
    for (const SliderPlace& s : kSliders)
        CreateSlider(s.tag, kPanel, kSliderKnob, s.at.x, s.at.y, kSliderWidth, kSliderHeight, 9, 14,
                     s.at);
}

void YZLM_ReverbEditor::CreateSlider(std::int64_t tag, std::int64_t backId, std::int64_t knobId,
                                     std::int64_t x, std::int64_t y, std::int64_t width,
                                     std::int64_t height, std::int64_t knobWidth,
                                     std::int64_t knobHeight, const YPoint& backOffset) {
    YBitmap* knob = GetBitmap(knobId);
    // The knob bitmap may be missing, hence the test before setting its transparent colour. Every
    // slider uses the same bitmap, and repeating the setting does no harm.
    if (knob != nullptr)
        knob->SetTransparentColor(kHPX_TransparentColor);
    // Position and size become edges: Reverb Time at 95, 83 spans 95 to 159 and 83 to 97.
    YKnobSlider* slider =
        YKnobSlider::Create(this, {x, y, x + width, y + height}, {0, 0, knobWidth, knobHeight}, tag,
                            GetBitmap(backId), backOffset, knob, {0, 0}, kSliderDirection);
    slider->SetMouseEnableRect({-1, -1, 64, 13});
    AddEditorControl(slider);
}

void YZLM_ReverbEditor::CreateAllTextEdit() {
    // The k-th name and the k-th value belong to parameter k.
    CreateParamName(kNameBase);
    CreateParamText(kReverbTime);
    // Creation order matters, because UpdatePrmText finds names by position. Diffusion is
    // parameter 1 but row 4 of the strip, so its name comes second; rows 1 to 3 then become
    // parameters 2 to 4.
    CreateParamName(kNameBase + 4);
    for (std::int64_t i = 1; i <= 3; ++i) {
        CreateParamText(i);
        CreateParamName(kNameBase + i);
    }
    for (std::int64_t i = 4; i <= 7; ++i) {
        CreateParamText(i);
        // The strip agrees with the parameter order again from row 5 on: i = 4 adds id 1005 at
        // list position 5, Room Size.
        CreateParamName(kNameBase + 1 + i);
    }
    CreateParamText(kDecay);
    // The type's name goes in last, at position 9 of names_, after the nine parameter names;
    // values_ has no counterpart for it.
    idleName_ = CreateParamName(model_.idleName);
    idleName_->Show();
}

YBitmapPicture* YZLM_ReverbEditor::CreateParamName(std::int64_t id) {
    YBitmapPicture* name = YBitmapPicture::Create(this, kNameRect, id, GetBitmap(kNameStrip),
                                                  {0, kNameRowHeight * (id - kNameBase)});
    AddEditorControl(name);
    names_.AddObject(name);
    // Names share one rectangle, so each starts hidden and the display shows one at a time.
    name->Hide();
    return name;
}

void YZLM_ReverbEditor::CreateParamText(std::int64_t index) {
    YZLM_ReverbTextEdit* field = YZLM_ReverbTextEdit::Create(
        this, kValueRect, index, GetBitmap(kFont), kFontCharacters, 7, 7, kRightCentred, {0, 0}, 0);
    // The field paints its own piece of panel behind the text, aligned by the same corner offset.
    field->SetBackBitmap(GetBitmap(kPanel), {kValueRect.left, kValueRect.top});
    AddEditorControl(field);
    values_.AddObject(field);
    field->Hide();
}

void YZLM_ReverbEditor::UpdatePrmText(std::uint64_t time) {
    if (pending_) {
        const std::int64_t p = pendingIndex_;
        // Another edit of the parameter already on display skips the switching and merely restarts
        // the hold below. Graph Select is excluded because position 9 in names_ is the type's
        // name.
        if (p >= 0 && p < kParameters && p != kGraphSelect && p != shownIndex_) {
            backdrop_->WantUpdate(true);
            idleName_->Hide();
            // One pass over both lists leaves only position p visible in each, whatever was shown
            // before.
            for (YTemplatePaneCollection<YPane>* list : {&names_, &values_}) {
                for (std::int64_t k = 0; k < list->GetNumObjects(); ++k) {
                    YPane* pane = list->GetObjectByIndex(k);
                    if (k == p) {
                        pane->Show();
                        pane->WantUpdate(true);
                    } else {
                        pane->Hide();
                    }
                }
            }
        }
        pending_ = false;
        shownIndex_ = p;
        lastChange_ = time;
        timing_ = true;
        // An edit and the fall-back are never handled in the same call, so a fresh edit always
        // gets its hold time.
        return;
    }
    // Adding to the old time avoids an unsigned wrap should the clock read earlier than the edit.
    // An edit at 1000 falls back at the first Idle after 2500.
    if (timing_ && time > lastChange_ + kDisplayHoldMs) {
        backdrop_->WantUpdate(true);
        for (YTemplatePaneCollection<YPane>* list : {&names_, &values_})
            for (std::int64_t k = 0; k < list->GetNumObjects(); ++k)
                list->GetObjectByIndex(k)->Hide();
        // Has to follow the loop, which hides this picture too as a member of names_.
        idleName_->Show();
        // Forgetting the index lets the next edit of the same parameter count as a change and show
        // it again.
        shownIndex_ = -2;
        pendingIndex_ = -2;
        lastChange_ = 0;
        timing_ = false;
    }
}
