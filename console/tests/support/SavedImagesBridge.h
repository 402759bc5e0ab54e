/*
 * Saves and loads of project data end in plain public fields, so a test can fill them before a
 * load or inspect them after a save. The image setters share one copy helper and the image getters
 * another, which refuses an image shorter than the caller asks for. The mode flag is changed only
 * by writing the field.
 */
#pragma once

#include "console/midi/CBridgeToIMemAPI.h"

#include <algorithm>
#include <map>
#include <vector>

namespace console_test {

// The memory API's side of the editor project file as the device memory API will present it:
// the mode, the saved images of the inactive mode and the favourites, kept here in memory.
class SavedImagesBridge : public CBridgeToIMemAPI {
public:
    using Image = std::vector<unsigned char>;
    SavedImagesBridge() : CBridgeToIMemAPI(nullptr) {}

    bool MAPI_isVoiceMode() const override { return voiceMode; }
    // Only the multi image decides this: stored arpeggio or voice images alone still answer false.
    bool MAPI_isSavedParam() const override { return !multi.empty(); }
    bool MAPI_getSavedMultiParam(void* buffer, int length) const override {
        return copyOut(multi, buffer, length);
    }
    bool MAPI_getSavedArpeggioParam(void* buffer, int length) const override {
        return copyOut(arpeggio, buffer, length);
    }
    bool MAPI_getSavedVoiceParam(void* buffer, int length, int part) const override {
        auto it = voices.find(part);
        // The lookup uses find because operator[] would insert an empty image, and cannot be used
        // on the map in a const method.
        return it != voices.end() && copyOut(it->second, buffer, length);
    }
    bool MAPI_setSavedMultiParam(const void* image, int length) override {
        return copyIn(multi, image, length);
    }
    bool MAPI_setSavedArpeggioParam(const void* image, int length) override {
        return copyIn(arpeggio, image, length);
    }
    bool MAPI_setSavedVoiceParam(const void* image, int length, int part) override {
        // The first save for a part creates its entry; a later one replaces the image.
        return copyIn(voices[part], image, length);
    }
    bool getFavoriteData(std::vector<char>& out) const override {
        out = favorites;
        return true;
    }
    bool setFavoriteData(const std::vector<char>& data) override {
        favorites = data;
        return true;
    }

    bool voiceMode = false;
    Image multi;
    Image arpeggio;
    std::map<int, Image> voices;
    std::vector<char> favorites;

private:
    static bool copyOut(const Image& image, void* buffer, int length) {
        // A shorter image leaves the buffer untouched; a longer one gives its first bytes: with 10
        // stored, asking for 12 fails and asking for 8 copies 8.
        if (image.size() < static_cast<std::size_t>(length))
            return false;
        std::copy_n(image.begin(), length, static_cast<unsigned char*>(buffer));
        return true;
    }
    static bool copyIn(Image& image, const void* data, int length) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        image.assign(bytes, bytes + length);
        return true;
    }
};

} // namespace console_test
