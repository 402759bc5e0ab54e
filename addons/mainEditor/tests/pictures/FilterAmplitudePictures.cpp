// Writes pictures of the filter and amplitude pages for a person to look at: the filter page
// of the first low-pass type with its envelope's attack point lit, of the band-pass width type
// and of a drum key; the amplitude page with the half-damper sustain, and a drum key's
// amplitude envelope alone.
#include "addons/mainEditor/editors/element/ElementAmplitudeLevelPanAEG.h"
#include "addons/mainEditor/editors/element/ElementFilterTypeFEG.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/pictures/PagePicture.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "addons/mainEditor/tests/support/HoverEvents.h"

#include <cstdio>

namespace {

void set(EditorSession& session, const TMemProxy_vst_rack_qx& proxy, int value) {
    session.api->MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(), value, ~0u,
                                  IMemAPI::kPostNotify);
    QApplication::processEvents();
}

// Values away from the ends, so that every envelope segment and handle is apart.
void spread(EditorSession& session, std::initializer_list<const TMemProxy_vst_rack_qx*> proxies) {
    int step = 0;
    for (const TMemProxy_vst_rack_qx* p : proxies) {
        const int low =
            session.api->MAPI_getIndParamMin(p->element(), p->param(), p->channel(), nullptr);
        const int high =
            session.api->MAPI_getIndParamMax(p->element(), p->param(), p->channel(), nullptr);
        set(session, *p, low + (high - low) * (3 + step++ % 4) / 8);
    }
}

} // namespace

int main(int argc, char** argv) {
    EditorSession session;
    if (pictureFolder(argc, argv, "element_filter_amplitude_pictures").isEmpty())
        return 2;
    MainEditorIEditorExtensions_vst_rack_qx window;
    bool ok = true;
    const struct {
        const char* file;
        int type;
        bool drum;
    } filters[] = {
        {"page-filter-lpf24d.png", 0, false},
        {"page-filter-bpfw.png", 9, false},
        {"page-filter-drum.png", 13, true},
    };
    for (const auto& f : filters) {
        ElementFilterTypeFEG page(&window);
        prepareAsTheTreesDo(page);
        page.initialize(session.api);
        page.setPartElement(0, 0);
        spread(session, {page.filterCutoff, page.filterResonance, page.fegAttackTime,
                         page.fegAttackLevel, page.fegDecay1Time, page.fegDecay1Level,
                         page.fegDecay2Time, page.fegDecay2Level, page.fegReleaseTime});
        set(session, *page.filterType, f.type);
        page.setVoiceType(f.drum);
        hoverEnter(page.textAttackTime);
        ok = pagePicture(page, argv[1], f.file) && ok;
    }
    for (bool drum : {false, true}) {
        ElementAmplitudeLevelPanAEG page(&window);
        prepareAsTheTreesDo(page);
        page.initialize(session.api);
        page.setPartElement(0, 0);
        spread(session,
               {page.aegAttackTime, page.aegAttackLevel, page.aegDecay1Time, page.aegDecay1Level,
                page.aegDecay2Time, page.aegDecay2Level, page.aegReleaseTime, page.aegSustainTime});
        set(session, *page.halfDamper, 1);
        page.setVoiceType(drum);
        hoverEnter(page.textAttackTime);
        ok = pagePicture(page, argv[1],
                         drum ? "page-amplitude-drum.png" : "page-amplitude-half-damper.png") &&
             ok;
    }
    return ok ? 0 : 1;
}
