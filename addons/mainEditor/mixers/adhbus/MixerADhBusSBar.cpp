#include "addons/mainEditor/mixers/adhbus/MixerADhBusSBar.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

MixerADhBusSBar::MixerADhBusSBar(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window_,
                                 int x, int y)
    : QFrame(parent), window(window_), highlight((setupUi(this), this), selectOP, selectS) {
    // The small mixer starts narrow.
    highlight.stretch(false);
    move(x, y);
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
