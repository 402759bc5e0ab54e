#pragma once

#include "addons/effects/toolkit/events/YListener.h"
#include "addons/effects/toolkit/interfaces/YEditorWrapper.h"

class YPane;

// The toolkit editor: the listener of every control, which holds the keyboard focus and passes
// idle work to its host. Panes use only the focus and the idle pass.
class YGuiEditor : public YListener {
public:
    explicit YGuiEditor(YEditorWrapper* wrapper) : wrapper_(wrapper) {}

    virtual YEditorWrapper* GetEditorWrapper() const { return wrapper_; }
    virtual void DoIdleStuff() {
        if (wrapper_ != nullptr) {
            wrapper_->HPX_DoIdleStuff();
        }
    }
    // The pane that holds the keyboard focus; null when none does.
    virtual void SetFocusPane(YPane* pane) { focusPane_ = pane; }
    virtual YPane* GetFocusPane() const { return focusPane_; }

private:
    YEditorWrapper* wrapper_;
    YPane* focusPane_ = nullptr;
};
