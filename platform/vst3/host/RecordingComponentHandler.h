#pragma once

#include "platform/vst3/abi/IEditController.h"
#include "platform/vst3/base/FObject.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Steinberg::Vst {

// A component handler of the tests' host that keeps every call in order, with the thread it
// came on, so that a test can check what reached the host and where from. It offers
// IComponentHandler2 unless told not to, and may put further host interfaces behind it.
class RecordingComponentHandler : public FObject<IComponentHandler, IComponentHandler2> {
public:
    enum class Call {
        BeginEdit,
        PerformEdit,
        EndEdit,
        RestartComponent,
        SetDirty,
        RequestOpenEditor,
        StartGroupEdit,
        FinishGroupEdit,
    };
    struct Record {
        Call call;
        // The parameter of the edits, the flags of a restart, the state of setDirty.
        int64 value = 0;
        ParamValue normalized = 0;
        std::string name;
        std::thread::id thread;
    };

    explicit RecordingComponentHandler(bool offersHandler2 = true);

    tresult queryInterface(const TUID iid, void** obj) override;

    tresult beginEdit(ParamID id) override;
    tresult performEdit(ParamID id, ParamValue valueNormalized) override;
    tresult endEdit(ParamID id) override;
    tresult restartComponent(int32 flags) override;
    tresult setDirty(TBool state) override;
    tresult requestOpenEditor(FIDString name) override;
    tresult startGroupEdit() override;
    tresult finishGroupEdit() override;

    // A copy of the calls so far.
    std::vector<Record> records() const;
    void clear();
    // Answers the queries this handler does not; null removes it.
    void setExtension(FUnknown* extension) { extension_ = IPtr<FUnknown>(extension); }

private:
    tresult record(Record r);

    bool offersHandler2_;
    mutable std::mutex mutex_;
    std::vector<Record> records_;
    IPtr<FUnknown> extension_;
};

} // namespace Steinberg::Vst
