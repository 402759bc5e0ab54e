#pragma once

#include <vector>

namespace CMA_vst_rack_qx {

// Change-origin ids: who is making the model change now under way.
constexpr unsigned int GroupId_UserEdit = 37;
constexpr unsigned int GroupId_FromInstrument = 38;
constexpr unsigned int GroupId_Derived = 39;
constexpr unsigned int GroupId_RequestAnswer = 40;
constexpr unsigned int GroupId_StoreMixVoice = 41;
constexpr unsigned int GroupId_VoiceChange = 42;

// The change-origin id in force and the ids saved under it. Writers nest setup() and returns()
// strictly; the stack assumes their calls never interleave.
class GroupIdManagementTool {
public:
    // Room for the nesting the receive and send paths use, so that pushing an origin while a
    // message is handled never allocates.
    GroupIdManagementTool() { stack_.reserve(16); }
    virtual ~GroupIdManagementTool() = default;

    // Saves the current id and makes id current.
    void setup(unsigned int id) {
        stack_.push_back(current_);
        current_ = id;
    }
    // Brings the last saved id back; with nothing saved the current id stays.
    void returns() {
        if (stack_.empty())
            return;
        current_ = stack_.back();
        stack_.pop_back();
    }
    unsigned int current() const { return current_; }
    bool check(unsigned int id) const { return current_ == id; }

private:
    unsigned int current_ = GroupId_UserEdit;
    std::vector<unsigned int> stack_;
};

} // namespace CMA_vst_rack_qx
