// Writes pictures of the element pages for a person to look at: the filter key-scaling page
// with point 2 lit, the amplitude key-scaling page, and the oscillator and pitch page for a
// normal voice, a drum key whose sends show, and a normal voice with tempo sync on.
#include "addons/mainEditor/editors/element/ElementAmplitudeScale.h"
#include "addons/mainEditor/editors/element/ElementFilterScale.h"
#include "addons/mainEditor/editors/element/ElementOscillatorPitch.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/pictures/PagePicture.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "addons/mainEditor/tests/support/HoverEvents.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <cstdio>

int main(int argc, char** argv) {
    EditorSession session;
    if (pictureFolder(argc, argv, "element_page_pictures").isEmpty())
        return 2;
    MainEditorIEditorExtensions_vst_rack_qx window;
    bool ok = true;
    {
        ElementFilterScale page(&window);
        prepareAsTheTreesDo(page);
        page.initialize(session.api);
        page.setPartElement(0, 0);
        hoverEnter(page.textbreakPointLevel3);
        ok = pagePicture(page, argv[1], "page-filter-scale.png") && ok;
    }
    {
        ElementAmplitudeScale page(&window);
        prepareAsTheTreesDo(page);
        page.initialize(session.api);
        page.setPartElement(0, 0);
        ok = pagePicture(page, argv[1], "page-amplitude-scale.png") && ok;
    }
    const struct {
        const char* file;
        bool drum;
        bool tempoSync;
    } oscillator[] = {
        {"page-oscillator-normal.png", false, false},
        {"page-oscillator-drum.png", true, false},
        {"page-oscillator-tempo-sync.png", false, true},
    };
    for (const auto& o : oscillator) {
        ElementOscillatorPitch page(&window);
        prepareAsTheTreesDo(page);
        page.initialize(session.api);
        page.setPartElement(0, 0);
        page.setVoiceType(o.drum);
        // Voice mode, key through: the drum key's sends and output select show.
        for (auto* proxy : page.findChildren<CSimpleNotifier*>())
            if (proxy->namedAddress() ==
                QLatin1String("FCkVoiceElementParam8/kInsertionEffectSwitch"))
                session.api->MAPI_setIndParam(proxy->element(), proxy->param(), proxy->channel(), 0,
                                              ~0u, IMemAPI::kPostNotify);
        page.tempoSyncButton->setChecked(o.tempoSync);
        QApplication::processEvents();
        ok = pagePicture(page, argv[1], o.file) && ok;
    }
    return ok ? 0 : 1;
}
