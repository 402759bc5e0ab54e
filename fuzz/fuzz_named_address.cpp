// Hands arbitrary text, read as UTF-8, to the model service's named-address parser over a small
// vocabulary (one block of sixteen channels, one of one channel, one under a numbered name).
// Whatever the text, a parse either fails with no entries or answers between one and sixteen
// entries whose windows follow each other, each naming a registered element and parameter.
#include "modelservice/tests/support/TestModelService.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

struct Vocabulary {
    Vocabulary() {
        api->start(
            [](ModelServiceIMemAPI_vst_rack_qx& memApi) {
                const struct {
                    const char* block;
                    const char* param;
                    short element;
                    short number;
                    short channels;
                } words[] = {{"kMultiPartParam8", "kVolume", 10, 11, 16},
                             {"kMultiPartParam8", "kPan", 10, 12, 16},
                             {"kEditorState", "kMode", 0, 0, 1},
                             {"00kVoiceElementParam8", "kElementAssign", 20, 5, 73}};
                for (const auto& w : words)
                    for (short c = 0; c < w.channels; ++c)
                        memApi.addInsideValMap(QString::fromLatin1(w.block),
                                               QString::fromLatin1(w.param), w.element, w.number, c,
                                               0, 127, 0);
            },
            false);
    }
    TestModelService* api = new TestModelService;
};

bool registered(const IMemAPI::TSingleAddress& entry) {
    return (entry.element == 10 && (entry.param == 11 || entry.param == 12)) ||
           (entry.element == 0 && entry.param == 0) || (entry.element == 20 && entry.param == 5);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Vocabulary vocabulary;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    IMemAPI::TCompleteAddress address{-1, nullptr};
    const HRESULT result = vocabulary.api->MAPI_parse(address, &text);
    std::unique_ptr<IMemAPI::TSingleAddress[]> owned(address.entries);
    if (result != S_OK) {
        if (address.count != 0 || address.entries)
            __builtin_trap();
        return 0;
    }
    if (address.count < 1 || address.count > 16 || !address.entries)
        __builtin_trap();
    short offset = 0;
    for (int i = 0; i < address.count; ++i) {
        const IMemAPI::TSingleAddress& entry = address.entries[i];
        if (!registered(entry) || entry.offset != offset)
            __builtin_trap();
        offset = static_cast<short>(offset + entry.count);
    }
    return 0;
}
