#pragma once

class IEditorExtensions_vst_rack_qx;

// The add-on side of the choices a dialog leaves behind when its window is deleted: the window
// hands itself over from its destructor, while the dialog still exists.
class DialogStateKeeper {
public:
    virtual void saveState(IEditorExtensions_vst_rack_qx* window) = 0;

protected:
    ~DialogStateKeeper() = default;
};
