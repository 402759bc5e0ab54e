#pragma once

#include "addons/effects/reverb/family/ReverbModel.h"
#include "addons/effects/toolkit/editor/YTemplateObjectCollection.h"
#include "addons/effects/toolkit/layouts/YOldGuiEditor.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"

class YBitmapPicture;
class YPane;
class YZLM_ReverbGraph;

// A bitmap-font field whose shown text is always upper case, so that "ms", "Hz", "k" and "s"
// fall on the font's glyphs.
class YZLM_ReverbTextEdit : public YFontTextEdit {
public:
    using YFontTextEdit::YFontTextEdit;
    static YZLM_ReverbTextEdit* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                       YBitmap* font, const char* characters, std::int64_t width,
                                       std::int64_t height, std::int64_t placement,
                                       const YPoint& offset, std::int64_t editMode);
    void SetText(const char* text) override;
    void UpdateText() override;
    static void ToUpper(char* text);

private:
    void upperCaseShownText();
};

// The reverbs' layout: the envelope graph, nine sliders, and a display that names the parameter
// the user edits and shows its value until 1.5 s after the last edit, else the type's name.
class YZLM_ReverbEditor : public YOldGuiEditor {
public:
    static constexpr std::uint64_t kDisplayHoldMs = 1500;

    YZLM_ReverbEditor(YEditorWrapper* wrapper, const reverb::ReverbModel& model);

    void Open() override;
    void Close() override;
    void Idle(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
              std::uint64_t time) override;
    void ListenToValueChanged(std::int64_t index, float value) override;

    virtual void CreateRevName();
    virtual void CreateGraph();
    virtual void CreateAllSlider();
    virtual void CreateSlider(std::int64_t tag, std::int64_t backId, std::int64_t knobId,
                              std::int64_t x, std::int64_t y, std::int64_t width,
                              std::int64_t height, std::int64_t knobWidth, std::int64_t knobHeight,
                              const YPoint& backOffset);
    virtual void CreateAllTextEdit();
    virtual void CreateParamText(std::int64_t index);
    virtual YBitmapPicture* CreateParamName(std::int64_t id);
    virtual void UpdatePrmText(std::uint64_t time);

    YZLM_ReverbGraph* graph() const { return graph_; }
    // The parameter the display shows, -2 while it shows the type's name.
    std::int64_t shownIndex() const { return shownIndex_; }
    const YTemplatePaneCollection<YPane>& names() const { return names_; }
    const YTemplatePaneCollection<YPane>& values() const { return values_; }
    YBitmapPicture* idleName() const { return idleName_; }

private:
    const reverb::ReverbModel& model_;
    YTemplatePaneCollection<YPane> names_;
    YTemplatePaneCollection<YPane> values_;
    YBitmapPicture* backdrop_ = nullptr;
    YBitmapPicture* idleName_ = nullptr;
    bool pending_ = false;
    std::int64_t pendingIndex_ = -2;
    std::int64_t shownIndex_ = -2;
    std::uint64_t lastChange_ = 0;
    // Whether the display waits to fall back: an edit at clock time 0 starts the wait as well.
    bool timing_ = false;
    YZLM_ReverbGraph* graph_ = nullptr;
};
