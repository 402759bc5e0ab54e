#include "platform/vst3/host/RecordingComponentHandler.h"

namespace Steinberg::Vst {

RecordingComponentHandler::RecordingComponentHandler(bool offersHandler2)
    : offersHandler2_(offersHandler2) {}

tresult RecordingComponentHandler::queryInterface(const TUID iid, void** obj) {
    if (!obj)
        return kInvalidArgument;
    *obj = nullptr;
    if (IComponentHandler2::iid.matches(iid) && !offersHandler2_)
        return kNoInterface;
    if (FObject::queryInterface(iid, obj) == kResultOk)
        return kResultOk;
    return extension_ ? extension_->queryInterface(iid, obj) : kNoInterface;
}

tresult RecordingComponentHandler::record(Record r) {
    r.thread = std::this_thread::get_id();
    std::lock_guard lock(mutex_);
    records_.push_back(std::move(r));
    return kResultOk;
}

tresult RecordingComponentHandler::beginEdit(ParamID id) {
    return record({Call::BeginEdit, id, 0, {}, {}});
}

tresult RecordingComponentHandler::performEdit(ParamID id, ParamValue valueNormalized) {
    return record({Call::PerformEdit, id, valueNormalized, {}, {}});
}

tresult RecordingComponentHandler::endEdit(ParamID id) {
    return record({Call::EndEdit, id, 0, {}, {}});
}

tresult RecordingComponentHandler::restartComponent(int32 flags) {
    return record({Call::RestartComponent, flags, 0, {}, {}});
}

tresult RecordingComponentHandler::setDirty(TBool state) {
    return record({Call::SetDirty, state, 0, {}, {}});
}

tresult RecordingComponentHandler::requestOpenEditor(FIDString name) {
    return record({Call::RequestOpenEditor, 0, 0, name ? name : "", {}});
}

tresult RecordingComponentHandler::startGroupEdit() {
    return record({Call::StartGroupEdit, 0, 0, {}, {}});
}

tresult RecordingComponentHandler::finishGroupEdit() {
    return record({Call::FinishGroupEdit, 0, 0, {}, {}});
}

std::vector<RecordingComponentHandler::Record> RecordingComponentHandler::records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

void RecordingComponentHandler::clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

} // namespace Steinberg::Vst
