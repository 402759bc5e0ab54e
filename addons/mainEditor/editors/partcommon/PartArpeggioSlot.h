#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

class J5VIMemAPI_vst_rack_qx;

// One arpeggio slot of a part as it travels through the clipboard: the assigned type and the
// velocity-rate and gate-time-rate offsets, three signed 32-bit integers in native byte order.
struct PartArpeggioSlot {
    static constexpr const char* MimeSignature =
        "application/x-orvane-vst_rack_qx-part-common-arpeggiator-sf";
    static constexpr int kBytes = 12;

    // The values a slot's parameter accepts.
    struct Range {
        int min = 0;
        int max = -1;
        bool contains(std::int32_t value) const { return value >= min && value <= max; }
    };

    std::int32_t type = 0;
    std::int32_t velocityRate = 0;
    std::int32_t gateTimeRate = 0;

    QByteArray toBytes() const;
    // The clipboard is outside input: anything but 12 bytes, or a value outside its
    // parameter's range, is refused.
    static std::optional<PartArpeggioSlot> fromBytes(const QByteArray& bytes, const Range& type,
                                                     const Range& velocityRate,
                                                     const Range& gateTimeRate);
};

// The texts of a slot's arpeggio: 0 is none, 1 to 8191 a preset with that number, from 8192 a
// user arpeggio numbered from 1. Names read "code:name", the code giving the main category in
// its upper bits and the sub-category in its lowest four.
struct PartArpeggioSlotTexts {
    static constexpr int kFirstUser = 8192;

    QString bank;
    QString number;
    QString name;
    QString category;
    QString subCategory;

    // Nothing for a negative type (not yet known).
    static std::optional<PartArpeggioSlotTexts> read(const J5VIMemAPI_vst_rack_qx& api, int type);
    // The information line: the slot ("ARP1", in multi mode with the part: "Part3 - ARP1"),
    // then category, bank and number, and name, each line indented and ended.
    QString infoMessage(bool voiceMode, int part, int slot) const;
};
