#pragma once

#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include <array>
#include <string>
#include <vector>

namespace console_test {

// The editor's multi and the voices of its sixteen parts as the parameter model holds them, one
// image per node, to compare what a transfer changed.
struct ModelSnapshot {
    static constexpr int kParts = 16;
    using Image = std::vector<unsigned char>;

    Image multi;
    Image arpeggio;
    std::array<Image, kParts> parts;
    std::array<Image, kParts> partArpeggios;
    std::array<Image, kParts> voices;

    static ModelSnapshot of(J5VAssistant_vst_rack_qx& assistant) {
        ModelSnapshot s;
        s.multi = image(assistant.getMultiParamBufferSize(),
                        [&](void* b) { return assistant.getMultiParam(b); });
        s.arpeggio = image(assistant.getArpeggioParamBufferSize(),
                           [&](void* b) { return assistant.getArpeggioParam(b); });
        for (int part = 0; part < kParts; ++part) {
            s.parts[part] = image(assistant.getMultiPartParamBufferSize(),
                                  [&](void* b) { return assistant.getMultiPartParam(b, part); });
            s.partArpeggios[part] = image(assistant.getArpeggioPartParamBufferSize(), [&](void* b) {
                return assistant.getArpeggioPartParam(b, part);
            });
            s.voices[part] = image(assistant.getVoiceParamBufferSize(),
                                   [&](void* b) { return assistant.getVoiceParam(b, part); });
        }
        return s;
    }
    bool operator==(const ModelSnapshot&) const = default;
    // The nodes that differ from other's, by name ("none" when none does).
    std::string differencesFrom(const ModelSnapshot& other) const {
        std::string out;
        const auto note = [&](bool differs, const std::string& name) {
            if (differs)
                out += (out.empty() ? "" : ", ") + name;
        };
        note(multi != other.multi, "multi");
        note(arpeggio != other.arpeggio, "arpeggio");
        for (int part = 0; part < kParts; ++part) {
            const std::string n = std::to_string(part);
            note(parts[part] != other.parts[part], "part " + n);
            note(partArpeggios[part] != other.partArpeggios[part], "part arpeggio " + n);
            note(voices[part] != other.voices[part], "voice " + n);
        }
        return out.empty() ? "none" : out;
    }

private:
    template <typename Read> static Image image(int size, Read read) {
        Image out(static_cast<std::size_t>(size > 0 ? size : 0));
        if (out.empty() || !read(out.data()))
            out.clear();
        return out;
    }
};

} // namespace console_test
