#pragma once

#include <array>
#include <cstdint>

// A ring of 256 states of type T, each stamped with the frame of the event that produced it.
// Events recorded between two blocks belong to the next block: MarkerToEndPos at the start of a
// block freezes them between the begin and the marker position, BeginPosToMarker at its end
// lets them go. More than 255 events between two blocks overwrite the oldest of that block.
template <typename T> class YTemplateMidiBufferInfo {
public:
    static constexpr int kEntries = 256;

    YTemplateMidiBufferInfo() = default;
    explicit YTemplateMidiBufferInfo(const T& initial) { Initialize(initial); }
    virtual ~YTemplateMidiBufferInfo() = default;

    virtual void Initialize(const T& value) {
        beginValue_ = endValue_ = markerValue_ = value;
        beginPos_ = endPos_ = markerPos_ = 0;
    }
    virtual void SetValue(const T& value, std::int64_t frame) {
        entries_[endPos_] = {value, frame};
        endValue_ = value;
        endPos_ = next(endPos_);
    }
    virtual T GetBeginValue() const { return beginValue_; }
    virtual T GetEndValue() const { return endValue_; }
    virtual T GetMarkerValue() const { return markerValue_; }
    virtual T GetValueByFrame(std::int64_t frame) const { return ConstGetValueByFrame(frame); }
    virtual const T& ConstGetBeginValue() const { return beginValue_; }
    virtual const T& ConstGetEndValue() const { return endValue_; }
    virtual const T& ConstGetMarkerValue() const { return markerValue_; }
    // The state in force at frame: the begin value before the block's first event, the state
    // of the last event at or before frame, the marker value once every event has passed.
    virtual const T& ConstGetValueByFrame(std::int64_t frame) const {
        if (beginPos_ == markerPos_) {
            return beginValue_;
        }
        const T* last = &beginValue_;
        int pos = beginPos_;
        while (pos != markerPos_ && entries_[pos].frame <= frame) {
            last = &entries_[pos].value;
            pos = next(pos);
        }
        return pos == markerPos_ ? markerValue_ : *last;
    }
    // Events of the current block.
    virtual std::int64_t GetNumValues() const {
        return (markerPos_ - beginPos_ + kEntries) % kEntries;
    }
    // The frame of the block's first event after frame, or -1.
    virtual std::int64_t GetNextFrame(std::int64_t frame) const {
        for (int pos = beginPos_; pos != markerPos_; pos = next(pos)) {
            if (entries_[pos].frame > frame) {
                return entries_[pos].frame;
            }
        }
        return -1;
    }
    virtual void MarkerToEndPos() {
        markerPos_ = endPos_;
        beginValue_ = markerValue_;
        if (endPos_ != beginPos_) {
            markerValue_ = entries_[(endPos_ + kEntries - 1) % kEntries].value;
        }
    }
    virtual void BeginPosToMarker() { beginPos_ = markerPos_; }

private:
    struct Entry {
        T value{};
        std::int64_t frame = 0;
    };

    static int next(int pos) { return (pos + 1) % kEntries; }

    std::array<Entry, kEntries> entries_{};
    T beginValue_{};
    T endValue_{};
    T markerValue_{};
    int beginPos_ = 0;
    int endPos_ = 0;
    int markerPos_ = 0;
};
