/*
 * Supplies a complete memory API for the tests, with values and dirty flags in two flat arrays
 * under one index. Views and the delivery task reach it from several threads, so access to the
 * table after initialization and to the sent changes takes the API's lock. Other calls are only
 * recorded in public fields for a test to read. The delivery task is started on first request and
 * stopped by terminate, or by the destructor if terminate was not called.
 */
#pragma once

#include "memapi/MemAPITask.h"
#include "memapi/StdIMemAPI.h"
#include "memapi/TResponseHandler.h"
#include "testsupport/MemAPIComIdentity.h"
#include "utilities/ComFunctions.h"

#include <QString>

#include <array>
#include <atomic>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

// A memory API over a small table of parameters, standing where the model service will: every
// value has range 0 to 127, default 64 and dirty flags (kDisplayFlag shows a change,
// kSendFlag also sends it). A write stores the value and alerts its observers at once when
// alertOnWrite is set. Named addresses read "element/param" in decimal and cover every
// channel. Its COM identity answers IUnknown and IMemAPI; the last Release destroys it.
class TestMemAPI final : public MemAPIComIdentity<StdIMemAPI> {
public:
    // The three sizes give 3 * 4 * 2 = 24 table entries. Tests rely on them for valid addresses.
    static constexpr int kElements = 3;
    static constexpr int kParams = 4;
    static constexpr int kChannels = 2;
    static constexpr unsigned int kDisplayFlag = 0x1;
    static constexpr unsigned int kSendFlag = 0x2;

    // Counts this object in the given counter until it is destroyed. Null means that nobody
    // counts.
    explicit TestMemAPI(std::atomic<int>* liveObjects = nullptr) : live(liveObjects) {
        if (live)
            ++*live;
    }

    // Resets the values on each call but leaves the dirty flags as they are.
    HRESULT initialize() override {
        const HRESULT result = StdIMemAPI::initialize();
        for (auto& v : values)
            v = 64;
        return result;
    }
    HRESULT terminate() override {
        // Must come first: the task's thread uses this API and its lock, and the base takes the
        // mutex down.
        stopTask();
        return StdIMemAPI::terminate();
    }
    // The object has to be on the heap, since terminate deletes it.
    void setQtObject(QObject* object) { qtObject = object; }
    int preference() const { return preferenceByte; }

    int MAPI_getNumElements(int* code) const override { return answer(code, kElements); }
    // An element outside the table gives 0 params and E_FAIL.
    int MAPI_getNumParams(short element, int* code) const override {
        return element >= 0 && element < kElements ? answer(code, kParams) : fail(code);
    }
    int MAPI_getNumChannels(short element, int* code) const override {
        return element >= 0 && element < kElements ? answer(code, kChannels) : fail(code);
    }
    int MAPI_getIndParamDefault(short e, short p, short c, bool, int* code) const override {
        return valid(e, p, c) ? answer(code, 64) : fail(code);
    }
    int MAPI_getIndParamMin(short e, short p, short c, int* code) const override {
        return valid(e, p, c) ? answer(code, 0) : fail(code);
    }
    int MAPI_getIndParamMax(short e, short p, short c, int* code) const override {
        return valid(e, p, c) ? answer(code, 127) : fail(code);
    }
    // Returns 0 for an address outside the table. As 0 is also a legal value, only the code tells
    // the two apart.
    int MAPI_getIndParam(short e, short p, short c, bool, int* code) const override {
        ApiLocker lock(*this);
        return valid(e, p, c) ? answer(code, values[index(e, p, c)]) : fail(code);
    }
    // Keeps the value as given, even outside 0 to 127, and adds the flags to those already set.
    // The post action is ignored.
    HRESULT MAPI_setIndParam(short e, short p, short c, int value, unsigned int flags,
                             IMemAPI::EPostAction) override {
        ApiLocker lock(*this);
        if (!valid(e, p, c))
            return E_FAIL;
        values[index(e, p, c)] = value;
        dirty[index(e, p, c)] |= flags;
        // Needs the task to exist already and does not create it. The alert runs with the lock
        // still held, so views called directly run inside it.
        if (alertOnWrite && task)
            task->alertProxy(e, p, c);
        return S_OK;
    }
    std::uint32_t MAPI_dirtyAllFlags(int* code) const override {
        return static_cast<std::uint32_t>(answer(code, kDisplayFlag | kSendFlag));
    }
    std::uint32_t MAPI_lcdFlags(int* code) const override {
        return static_cast<std::uint32_t>(answer(code, kDisplayFlag));
    }
    std::uint32_t MAPI_smFlags(int* code) const override {
        return static_cast<std::uint32_t>(answer(code, kSendFlag));
    }
    // The output is written in either case and is 0 when the address is invalid.
    HRESULT MAPI_getIndParamDirectMemAPI(int& value, short e, short p, short c) const override {
        value = MAPI_getIndParam(e, p, c, false, nullptr);
        return valid(e, p, c) ? S_OK : E_FAIL;
    }
    // One matching bit in any param or channel is enough. For an element outside the table the
    // check on each address leads to E_FAIL.
    HRESULT MAPI_getElementDirty(short element, unsigned int mask) override {
        ApiLocker lock(*this);
        for (int p = 0; p < kParams; ++p)
            for (int c = 0; c < kChannels; ++c)
                if (valid(element, p, c) && dirty[index(element, p, c)] & mask)
                    return S_OK;
        return E_FAIL;
    }
    // Tests and clears under one lock, so a change marked in between is not lost. Only the bits in
    // the mask go: flags 0x3 cleared with mask 0x2 leave 0x1.
    HRESULT MAPI_getIndParamDirty(short e, short p, short c, unsigned int mask,
                                  bool clear) override {
        ApiLocker lock(*this);
        if (!valid(e, p, c) || !(dirty[index(e, p, c)] & mask))
            return E_FAIL;
        if (clear)
            dirty[index(e, p, c)] &= ~mask;
        return S_OK;
    }
    // Notes what would go to the instrument. It is const, which is why the list is mutable.
    HRESULT MAPI_postParamChangeMIDImsg(short e, short p, short c, int value) const override {
        ApiLocker lock(*this);
        sent.emplace_back(e, p, c, value);
        return S_OK;
    }
    // Sets flags without touching the value or alerting anyone. The address must lie inside the
    // table, as it is not checked here.
    void markDirty(short e, short p, short c, unsigned int flags) {
        ApiLocker lock(*this);
        dirty[index(e, p, c)] |= flags;
    }
    // Returns a copy made under the lock, because the task's thread may be adding entries.
    std::vector<std::tuple<int, int, int, int>> sentChanges() const {
        ApiLocker lock(*this);
        return sent;
    }

    MemAPITask* MAPI_memApiTaskObject(int* code) const override {
        ApiLocker lock(*this);
        if (!task) {
            // The lock ensures that two threads asking at once still get one task. The cast is
            // needed because this method is const and the task works on a changeable API.
            task = new MemAPITask(const_cast<TestMemAPI*>(this));
            task->start();
        }
        answer(code, 0);
        return task;
    }

    // "2/3" becomes one entry with element 2, param 3, first channel 0 and both channels covered.
    // Text with one or three parts, or with a part that is no number, fails and leaves the address
    // untouched. Whether the numbers lie in the table is not checked.
    HRESULT MAPI_parse(IMemAPI::TCompleteAddress& address, const QString* name) const override {
        const QStringList parts = name ? name->split(QLatin1Char('/')) : QStringList();
        bool elementOk = false;
        bool paramOk = false;
        const int element = parts.value(0).toInt(&elementOk);
        const int param = parts.value(1).toInt(&paramOk);
        if (parts.size() != 2 || !elementOk || !paramOk)
            return E_FAIL;
        address.count = 1;
        // The entries pass to whoever holds the address and must be freed with delete[]. Entries
        // already there are overwritten, not freed, so the caller clears them first.
        address.entries = new IMemAPI::TSingleAddress[1]{
            {static_cast<short>(element), 0, static_cast<short>(param), 0, kChannels}};
        return S_OK;
    }

    // Keeps only the pointer, and null takes the handler out again. The handler stays with its
    // owner.
    HRESULT MAPI_setIncomingMidiMsgParamChangeHandle(TResponseHandler* handler) const override {
        responseHandler = handler;
        return S_OK;
    }
    HRESULT MAPI_writeMIDI(const void* data, int length) const override {
        // Copies the bytes, so the caller's buffer may go. The message is kept even when
        // writeResult makes the call fail.
        written.emplace_back(static_cast<const unsigned char*>(data),
                             static_cast<const unsigned char*>(data) + length);
        return writeResult;
    }
    HRESULT MAPI_getIndParamEditState(short e, short p, short c, bool& visible,
                                      bool& enabled) override {
        if (!editState)
            return StdIMemAPI::MAPI_getIndParamEditState(e, p, c, visible, enabled);
        visible = editState->first;
        enabled = editState->second;
        return S_OK;
    }
    // The pointer is recorded for comparison only, as the proxy may be destroyed before the test
    // looks.
    HRESULT MAPI_showInformation(TMemProxy_vst_rack_qx* proxy) override {
        informationCalls.emplace_back(true, proxy);
        return S_OK;
    }
    HRESULT MAPI_hideInformation(TMemProxy_vst_rack_qx* proxy) override {
        informationCalls.emplace_back(false, proxy);
        return S_OK;
    }
    HRESULT MAPI_serviceFrequentTasks() override {
        ++serviceCalls;
        return S_OK;
    }

    // Operations these tests never reach.
    HRESULT MAPI_pairCopy(short, int, int, bool) override { return E_NOTIMPL; }
    HRESULT MAPI_pairBreak(short, int, int) override { return E_NOTIMPL; }
    HRESULT MAPI_getLibData(bool, int, short, short, unsigned char*, int, int*) const override {
        return E_NOTIMPL;
    }
    HRESULT MAPI_setLibData(int, short, short, const unsigned char*, int, bool) override {
        return E_NOTIMPL;
    }
    HRESULT MAPI_getLibInfo(int, short, QObject**, IMemAPI::TLibData*, bool,
                            unsigned char) const override {
        return E_NOTIMPL;
    }
    HRESULT MAPI_assignServerChannel(TMemProxy_vst_rack_qx*, int) const override {
        return E_NOTIMPL;
    }
    HRESULT MAPI_assignServer(QObject*, int) const override { return E_NOTIMPL; }
    HRESULT MAPI_readMIDI(const void*, int, bool, bool) override { return E_NOTIMPL; }
    int MAPI_getIndFloatParam(int, float, int) override { return 0; }
    HRESULT MAPI_getDisplayStringForValue(short, int, QString*, QPixmap*, int, int, short,
                                          short) const override {
        return E_NOTIMPL;
    }
    int MAPI_frequency(int* code) const override { return fail(code); }
    HRESULT MAPI_faderConvertLinearToNonLinear(int&, short, short, int) override {
        return E_NOTIMPL;
    }
    HRESULT MAPI_faderConvertNonLinearToLinear(int&, short, short, int) override {
        return E_NOTIMPL;
    }
    // Callers get null together with E_FAIL, as there is no extended interface.
    void* MAPI_xtndInterface(int* code) override {
        fail(code);
        return nullptr;
    }
    HRESULT MAPI_translateSymbolicNames(IMemAPI::TSymbolQuery*) const override { return E_NOTIMPL; }
    int MAPI_maxAllChannels(int* code) const override { return answer(code, kChannels); }
    int MAPI_identicalElements(short, short, short, int* code) const override {
        return answer(code, 0);
    }
    int MAPI_incDecMode() const override { return 0; }

    // Off by default, so a write stays silent and a test can post or scan the change itself.
    bool alertOnWrite = false;
    HRESULT writeResult = S_OK;
    mutable TResponseHandler* responseHandler = nullptr;
    mutable std::vector<std::vector<unsigned char>> written;
    int serviceCalls = 0;
    // (visible, enabled) answered with S_OK; without it the base's answer.
    std::optional<std::pair<bool, bool>> editState;
    std::vector<std::pair<bool, TMemProxy_vst_rack_qx*>> informationCalls;

private:
    // Private, so the object can be neither put on the stack nor deleted by a test.
    ~TestMemAPI() override {
        stopTask();
        if (live)
            --*live;
    }
    // Asks the thread to end, waits for it and only then deletes the object. Must not be called
    // with the API lock held, or a task waiting for that lock could not finish. The null
    // afterwards makes a second call, from the destructor after terminate, do nothing.
    void stopTask() {
        if (!task)
            return;
        task->requestTermination();
        task->wait(10000);
        delete task;
        task = nullptr;
    }
    // Takes ints, so loop counters and shorts are checked alike. It must hold before index is
    // used.
    static bool valid(int e, int p, int c) {
        return e >= 0 && e < kElements && p >= 0 && p < kParams && c >= 0 && c < kChannels;
    }
    // Channels lie next to each other, then params, then elements: 1, 2, 1 gives (1 * 4 + 2) * 2 +
    // 1 = 13, and the last address 2, 3, 1 gives 23.
    static std::size_t index(int e, int p, int c) {
        return static_cast<std::size_t>((e * kParams + p) * kChannels + c);
    }
    // Reports success and passes the value through, so a query fits in one return. The code
    // pointer may be null.
    static int answer(int* code, int value) {
        if (code)
            *code = S_OK;
        return value;
    }
    // The counterpart for failures, with 0 as the result.
    static int fail(int* code) {
        if (code)
            *code = E_FAIL;
        return 0;
    }

    std::atomic<int>* live;
    std::array<int, kElements * kParams * kChannels> values{};
    std::array<unsigned int, kElements * kParams * kChannels> dirty{};
    mutable std::vector<std::tuple<int, int, int, int>> sent;
};
