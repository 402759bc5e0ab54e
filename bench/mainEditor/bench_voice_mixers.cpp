// The small and the large voice mixer bound to the device memory API on the offscreen
// platform, as the main window keeps them: a voice received from the instrument (bank select,
// program and both categories, 5 messages) until both mixers show its category, bank, program
// and name; and the micro tuning page switched between two tables, which re-binds the name and
// the twelve offsets. Reports the time and the heap allocations per voice or per switch.
#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonMicroTuning.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "bench/BoundForm.h"
#include "bench/TimedRun.h"
#include "cma/send/addresses/SX.h"
#include "widgets/frames/CExpress.h"
#include "widgets/text/CNameEditor.h"

#include <benchmark/benchmark.h>

namespace {

using krqx::bench::Change;
namespace SX = CMA_vst_rack_qx::SX;

constexpr short kMicroTuningNumber = 14;
constexpr short kFirstNameBlock = 18;

struct Session {
    Session() {
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        window.resize(1014, 1100);
    }
    ~Session() {
        api->Release();
        server->release();
    }
    void expose() {
        window.show();
        while (!(window.windowHandle() && window.windowHandle()->isExposed()))
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    krqx::bench::QuietMemAPI* api = new krqx::bench::QuietMemAPI;
    MainEditorIEditorExtensions_vst_rack_qx window;
};

struct Voice {
    unsigned char program;
    unsigned char category1;
    unsigned char category2;
    const char* small;
    const char* large;
};

// Two voices of the first preset bank, told apart by program and categories.
constexpr Voice kVoices[] = {{5, 0, 1, "Pn", "Pn/Kb"}, {6, 4, 16, "Bs", "Bs"}};

void BM_ReceivedVoiceToBothVoiceMixers(benchmark::State& state) {
    Session session;
    auto* small = new MixerVoiceS(&session.window, &session.window);
    auto* large = new MixerVoiceL(&session.window, &session.window);
    small->move(0, 21);
    large->move(0, 560);
    small->initialize(session.api);
    large->initialize(session.api);
    small->show();
    large->show();
    session.expose();
    Change msb(SX::MLT::MP_BANK_SELECT_MSB, 0);
    Change lsb(SX::MLT::MP_BANK_SELECT_LSB, 0);
    Change program(SX::MLT::MP_PROGRAM_NUMBER, 0);
    Change category1(SX::NML::VC_VOICE_CATEGORY_1MAIN, 0);
    Change category2(SX::NML::VC_VOICE_CATEGORY_2MAIN, 0);
    msb.bytes[8] = 63;
    lsb.bytes[8] = 0;
    const long sentBefore = session.api->messages;
    int which = 0;
    krqx::bench::measurePerChange(state, [&] {
        which ^= 1;
        const Voice& voice = kVoices[which];
        program.bytes[8] = voice.program;
        category1.bytes[8] = voice.category1;
        category2.bytes[8] = voice.category2;
        for (Change* change : {&msb, &lsb, &program, &category1, &category2})
            session.api->MAPI_receiveMIDI(sizeof change->bytes, change->bytes);
        small->repaint();
        large->repaint();
    });
    const Voice& last = kVoices[which];
    if (small->labelCategory->text() != QLatin1String(last.small) ||
        large->labelCategory->text() != QLatin1String(last.large) ||
        large->labelBank->text() != QStringLiteral("PR1") ||
        large->labelProgramNumber->text().isEmpty() ||
        large->labelVoiceName->text() != small->labelVoiceName->text() ||
        large->labelVoiceName->text() == QStringLiteral("---") ||
        session.api->messages != sentBefore)
        state.SkipWithError("the voice did not reach both mixers, or was sent back");
    delete small;
    delete large;
}
BENCHMARK(BM_ReceivedVoiceToBothVoiceMixers);

void BM_MicroTuningTableSwitch(benchmark::State& state) {
    Session session;
    auto* page = new MultiCommonMicroTuning(&session.window);
    page->initialize(session.api);
    session.window.setEditScreenVisible(true);
    session.window.edit(page);
    session.expose();
    int table = 3;
    krqx::bench::measurePerChange(state, [&] {
        table = table == 3 ? 5 : 3;
        session.api->MAPI_setIndParam(EditorValues::kEditorState, kMicroTuningNumber, 0, table, ~0u,
                                      IMemAPI::kPostNotify);
    });
    if (page->editMicroTuningName->element() != kFirstNameBlock + table)
        state.SkipWithError("the table area was not bound to the chosen table");
    session.window.edit(nullptr);
    delete page;
}
BENCHMARK(BM_MicroTuningTableSwitch);

} // namespace

BENCHMARK_MAIN();
