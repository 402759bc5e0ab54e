#pragma once

#include <QByteArray>

#include <array>
#include <optional>

// The clipboard format of one mixer part, as the window copies and pastes it.
inline constexpr const char* kPartClipboardFormat = "application/x-orvane-vst_rack_qx-part";

// One mixer part on the clipboard: seven fields, each a 32-bit signed length in the machine's
// byte order followed by that many bytes. Fields 2 to 4 are decimal texts.
struct PartPayload {
    enum Field {
        MultiPart = 0,
        PortamentoMode = 1,
        PortamentoTime = 2,
        PartMode = 3,
        ArpeggioPart = 4,
        ArpeggioFlags = 5,
        Voice = 6,
    };
    static constexpr int kFieldCount = 7;
    std::array<QByteArray, kFieldCount> fields;

    QByteArray encode() const;
    // The payload, or none when a length is negative or runs past the end, bytes follow the
    // last field, or a decimal field is no number in the range of an int. The clipboard is
    // any application's: nothing of a malformed payload is used.
    static std::optional<PartPayload> decode(const QByteArray& data);
    // The value of a decimal field (only for a payload that decode accepted).
    int number(Field field) const;
};
