// The operations the parameter model has nothing behind: no pairs, libraries, dirty flags,
// MIDI or symbolic names of its own. The device memory API overrides several of them.
#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"

#include "modelservice/ResultCode.h"

using ModelServiceResults::answer;

namespace {

// All 32 bits set, so a test against any flag mask succeeds.
constexpr std::uint32_t kEveryFlag = 0xFFFFFFFFu;
// In hertz; reported by MAPI_frequency as a constant, whatever the device runs at.
constexpr int kSampleRate = 48000;

} // namespace

// Fails at once, without calling the progress handler or writing through the last pointer.
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_totalRecall(void*, bool, unsigned int,
                                                          IMPClientProgressHandler*, int*) {
    return E_FAIL;
}
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_pairCopy(short, int, int, bool) {
    return E_FAIL;
}
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_pairBreak(short, int, int) {
    return E_FAIL;
}
// Succeeds without touching the buffer or the size, so S_OK here doesn't mean that data was
// delivered.
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_getLibData(bool, int, short, short, unsigned char*,
                                                         int, int*) const {
    return S_OK;
}
// Accepts the data and drops it; a later MAPI_getLibData will not return it.
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_setLibData(int, short, short, const unsigned char*,
                                                         int, bool) {
    return S_OK;
}
// Leaves the object pointer and the library data unwritten, so a caller can't use them after the
// failure.
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_getLibInfo(int, short, QObject**, IMemAPI::TLibData*,
                                                         bool, unsigned char) const {
    return E_FAIL;
}
// The return value carries the flags, so the result code travels separately through code.
std::uint32_t ModelServiceIMemAPI_vst_rack_qx::MAPI_dirtyAllFlags(int* code) const {
    return answer(code, S_OK, kEveryFlag);
}
// Unlike the dirty flags, this reports failure, which sets its zero apart from a valid empty set.
std::uint32_t ModelServiceIMemAPI_vst_rack_qx::MAPI_lcdFlags(int* code) const {
    return answer(code, E_FAIL, std::uint32_t{0});
}
// Succeeds with only the lowest bit set.
std::uint32_t ModelServiceIMemAPI_vst_rack_qx::MAPI_smFlags(int* code) const {
    return answer(code, S_OK, std::uint32_t{1});
}
// Reports success but doesn't keep the handler, so nothing here will ever call it.
HRESULT
ModelServiceIMemAPI_vst_rack_qx::MAPI_setIncomingMidiMsgParamChangeHandle(TResponseHandler*) const {
    return S_OK;
}
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_writeMIDI(const void*, int) const {
    return E_FAIL;
}
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_readMIDI(const void*, int, bool, bool) {
    return E_FAIL;
}
// S_FALSE is a COM success code meaning no: a SUCCEEDED test passes, so a caller must compare with
// S_OK to tell dirty from not dirty.
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_getElementDirty(short, unsigned int) {
    return S_FALSE;
}
// A failure code, unlike the element query's S_FALSE: it gives no answer about the parameter's
// state.
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_getIndParamDirty(short, short, short, unsigned int,
                                                               bool) {
    return E_NOTIMPL;
}
// There is no result code here, so a caller can't tell this 0 from a real value.
int ModelServiceIMemAPI_vst_rack_qx::MAPI_getIndFloatParam(int, float, int) {
    return 0;
}
int ModelServiceIMemAPI_vst_rack_qx::MAPI_frequency(int* code) const {
    return answer(code, S_OK, kSampleRate);
}
// The value passed by reference stays unconverted, as it does in the opposite conversion below.
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_faderConvertLinearToNonLinear(int&, short, short,
                                                                            int) {
    return E_NOTIMPL;
}
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_faderConvertNonLinearToLinear(int&, short, short,
                                                                            int) {
    return E_NOTIMPL;
}
// The null pointer comes with E_FAIL, so either one tells the caller that there is no extended
// interface.
void* ModelServiceIMemAPI_vst_rack_qx::MAPI_xtndInterface(int* code) {
    return answer(code, E_FAIL, static_cast<void*>(nullptr));
}
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_translateSymbolicNames(IMemAPI::TSymbolQuery*) const {
    return E_NOTIMPL;
}
// Zero with S_OK is a valid answer, not an error; a loop bounded by it doesn't run.
int ModelServiceIMemAPI_vst_rack_qx::MAPI_maxAllChannels(int* code) const {
    return answer(code, S_OK, 0);
}
// The change is accepted and no message is sent, whereas MAPI_writeMIDI refuses with E_FAIL.
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_postParamChangeMIDImsg(short, short, short,
                                                                     int) const {
    return S_OK;
}
int ModelServiceIMemAPI_vst_rack_qx::MAPI_identicalElements(short, short, short, int* code) const {
    return answer(code, S_OK, 0);
}
