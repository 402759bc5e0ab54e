// Another program, or another copy of the editor, may leave any bytes on the clipboard under
// the arpeggio slot's MIME type. A paste must take exactly twelve bytes whose three values lie
// in the current slot's parameter ranges, and must refuse anything else before it records an
// undo step or writes a value.
#include "addons/mainEditor/editors/partcommon/PartArpeggioSlot.h"
#include "addons/mainEditor/editors/partcommon/PartCommonArpeggiator.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/SettingsPrefs.h"
#include "fuzz/FuzzDeviceMemApi.h"
#include "fuzz/SharedFuzzInstance.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kPart = 3;
constexpr int kSlot = 3;

struct Instance {
    Instance() {
        api = makeFuzzDeviceMemApi(this, &prefs);
        window = new MainEditorIEditorExtensions_vst_rack_qx;
        page = new PartCommonArpeggiator(window);
        page->initialize(api);
        page->setPart(kPart);
        page->btnArp4->click();
        QCoreApplication::processEvents();
    }
    ~Instance() {
        delete page;
        delete window;
        releaseFuzzDeviceMemApi(api);
    }
    std::array<int, 3> slot() const {
        return {page->slotTypeNotifier()->getValue(), page->dialVeloRate->value(),
                page->dialGateTime->value()};
    }
    PartArpeggioSlot::Range range(const TMemProxy_vst_rack_qx& proxy) const {
        int code = 0;
        return {api->MAPI_getIndParamMin(proxy.element(), proxy.param(), proxy.channel(), &code),
                api->MAPI_getIndParamMax(proxy.element(), proxy.param(), proxy.channel(), &code)};
    }

    console_test::SettingsPrefs prefs;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
    PartCommonArpeggiator* page = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const SharedFuzzInstance<Instance> instance;
    if (size > 1 << 12)
        return 0;
    PartCommonArpeggiator& page = *instance->page;
    if (page.currentSlot() != kSlot)
        std::abort();
    const std::array<int, 3> before = instance->slot();
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(PartArpeggioSlot::MimeSignature), data);
    QApplication::clipboard()->setMimeData(mime);
    instance->api->MAPI_flushUndoBuffers();

    // What a paste may take, judged apart from the page.
    bool fits = size == PartArpeggioSlot::kBytes;
    std::int32_t values[3] = {};
    if (fits) {
        std::memcpy(values, bytes, sizeof values);
        fits = instance->range(*page.slotTypeNotifier()).contains(values[0]) &&
               instance->range(*page.dialVeloRate).contains(values[1]) &&
               instance->range(*page.dialGateTime).contains(values[2]);
    }
    page.doPaste();
    QCoreApplication::processEvents();
    const std::array<int, 3> after = instance->slot();
    const bool undoStep = instance->api->MAPI_canUndoRedo(true) == S_OK;
    if (!fits && (after != before || undoStep))
        std::abort();
    if (fits && after != std::array<int, 3>{values[0], values[1], values[2]})
        std::abort();
    // The next input starts from the same slot.
    if (undoStep)
        instance->api->MAPI_performUndoRedo(true);
    QCoreApplication::processEvents();
    if (instance->slot() != before)
        std::abort();
    return 0;
}
