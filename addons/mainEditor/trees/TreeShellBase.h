#pragma once

#include "addons/mainEditor/shell/KeepState.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"
#include "widgets/frames/CBgFrame.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>

class J5VIMemAPI_vst_rack_qx;

// The frame the two trees not yet filled in (multi common, audio input) stand on: 202 by 419,
// shown while selected, keeping the ints of their saved state untouched, so that a saved state
// round-trips whole until they read it themselves.
template <int Ints> class TreeShellBase : public CBgFrame_vst_rack_qx {
public:
    struct KeepState {
        std::int32_t values[Ints] = {};
    };

    TreeShellBase(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx*)
        : CBgFrame_vst_rack_qx(parent) {
        resize(202, 419);
        hide();
    }
    void initialize(J5VIMemAPI_vst_rack_qx*) {}
    void refresh() {}
    void compareMode(bool) {}
    void voiceMode(bool) {}
    void selected(bool on) { setVisible(on); }
    void saveState(KeepState& state) const { state = kept; }
    void loadState(const KeepState& state) { kept = state; }

private:
    KeepState kept;
};
