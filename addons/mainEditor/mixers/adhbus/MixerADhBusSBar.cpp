#include "addons/mainEditor/mixers/adhbus/MixerADhBusSBar.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

MixerADhBusSBar::MixerADhBusSBar(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window_,
                                 int x, int y)
    : QFrame(parent), window(window_), highlight(formAndHighlight()) {
    // The small mixer starts narrow.
    highlight.stretch(false);
    move(x, y);
}

StripHighlight MixerADhBusSBar::formAndHighlight() {
    // The form is set up first, in a statement of its own: the order in which the arguments of
    // one call are evaluated is unspecified (GCC takes them from the right), and the highlight
    // takes two of the form's pictures.
    setupUi(this);
    return StripHighlight(this, selectOP, selectS);
}

void MixerADhBusSBar::setPart(int part) {
    partIndex = part;
    if (api)
        api->MAPI_assignServerPart(this, part);
}

void MixerADhBusSBar::select(bool on) {
    highlight.select(on);
}

void MixerADhBusSBar::stretch(bool on) {
    highlight.stretch(on);
}
