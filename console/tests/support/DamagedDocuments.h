#pragma once

#include "cma/model/CoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "console/tests/support/ProjectLayout.h"
#include "contsrv/content/ContentTypes.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace console_test {

// The big-endian 32-bit number at a place of a file.
inline std::uint32_t u32At(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (qsizetype i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// A document the editor saved, damaged in one way.
struct DamagedDocument {
    std::string name;
    QByteArray bytes;
};

// The ways a saved document is damaged, each of which its load must refuse whole: the file cut
// or foreign, the container's fields (an item's tag or size, an entry's number) wrong, a voice
// numbered as no voice of the work area (the unused number, a number outside the banks) first
// and in the middle, the voices filed as another kind of content, and values no parameter takes
// (bytes above 127) in a voice, in the multi and in an effect block. models is the editor's set
// the document was saved from, which tells where a value lies in its images. Empty when good is
// no document with at least three voices and a multi image.
inline std::vector<DamagedDocument> damagedDocuments(const QByteArray& good,
                                                     CMA_vst_rack_qx::CoreModel& models) {
    using namespace ContSrv_vst_rack_qx;
    const ProjectLayout items(good);
    const auto& voices = items.entries(ContType_Voice);
    const auto& voiceImages = items.entries(ContType_VoiceModel);
    const auto& favorites = items.entries(ContType_FavoriteData);
    const auto& multis = items.entries(ContType_MultiModel);
    const auto& additional = items.entries(ContType_AdditionalMultiModel);
    if (!items.parsed() || voices.size() < 3 || voiceImages.empty() || favorites.empty() ||
        multis.empty() || additional.empty())
        return {};

    const auto changed = [&](auto change) {
        QByteArray bytes = good;
        change(bytes);
        return bytes;
    };
    const auto flipped = [&](std::initializer_list<qsizetype> offsets) {
        return changed([&](QByteArray& bytes) {
            for (qsizetype offset : offsets)
                bytes[offset] = static_cast<char>(bytes[offset] ^ 0xFF);
        });
    };
    const auto filled = [&](qsizetype at, int count) {
        return changed([&](QByteArray& bytes) {
            for (int i = 0; i < count; ++i)
                bytes[at + i] = '\xFF';
        });
    };
    // A voice entry's content number (big-endian, at byte 24 of its record).
    const auto numbered = [&](std::size_t voice, std::uint32_t number) {
        return changed([&](QByteArray& bytes) {
            const std::uint32_t at = items.recordOffset(ContType_Voice, voice) + 24;
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = static_cast<char>(number >> (24 - 8 * i));
        });
    };
    // Where a part of a model lies in the image of its root (or node).
    const auto offsetIn = [](ModelSrv_vst_rack_qx::ModelPart& whole,
                             ModelSrv_vst_rack_qx::ModelPart& part) {
        return static_cast<qsizetype>(static_cast<const char*>(part.image()) -
                                      static_cast<const char*>(whole.image()));
    };
    // An item's data start behind its tag and size.
    const auto data = [](const ProjectLayout::Entry& entry) {
        return static_cast<qsizetype>(entry.dataOffset) + 8;
    };

    // The voices filed under the performances' chunk ids, in the directory and at the chunk.
    const QByteArray otherKind = changed([&](QByteArray& bytes) {
        const auto& info = items.types().at(ContType_Voice);
        for (const char* from : {"EVCE", "DVCE"}) {
            const QByteArray to = QByteArray(from).replace("VCE", "PFM");
            for (qsizetype at = bytes.indexOf(from); at >= 0 && at < items.directoryEnd();
                 at = bytes.indexOf(from, at + 1))
                bytes.replace(at, 4, to);
            for (std::uint32_t at : {info.entryChunkOffset, info.dataChunkOffset})
                if (bytes.mid(at, 4) == QByteArray(from))
                    bytes.replace(at, 4, to);
        }
    });

    // A middle voice's first element block: its content's records (each its length, then the
    // node's image) run common, insertion, reverb, chorus, the element count, then the elements.
    const std::size_t middle = voices.size() / 2;
    CMA_vst_rack_qx::VoiceParameterModel& voice = *models.voice(0);
    qsizetype record = data(voices.at(middle));
    for (int skipped = 0; skipped < 4; ++skipped)
        record += 4 + static_cast<qsizetype>(u32At(good, record));
    const qsizetype voiceBlock =
        record + 4 + 4 + offsetIn(*voice.element(0), voice.element(0)->param8);
    CMA_vst_rack_qx::MultiParameterModel& multi = *models.multi();
    const qsizetype multiBlock = data(multis.front()) + offsetIn(multi, multi.common.param8);
    // An effect parameter of the multi's reverb, past its five selection values.
    const qsizetype effectValue =
        data(multis.front()) + offsetIn(multi, multi.reverb.getParam16()) + 2 * 6;
    constexpr std::uint32_t kNoBankVoice = 0x00123456;

    QByteArray wrongSignature = good;
    wrongSignature[0] = 'X';
    return {
        {"empty", QByteArray()},
        {"cut short", good.left(good.size() / 2)},
        {"header only", good.left(64)},
        {"wrong signature", wrongSignature},
        {"the last voice's item tag", flipped({voices.back().dataOffset})},
        {"the last part voice's item size", flipped({voiceImages.back().dataOffset + 6})},
        {"the last part voice's number", flipped({items.lastNumberLowByte(ContType_VoiceModel)})},
        {"the favourites item tag", flipped({favorites.front().dataOffset + 1})},
        // As a musician found it: bytes flipped a third, a half and two thirds into the file and
        // in the size of the additional multi item, the last image the load reads.
        {"five bytes flipped", flipped({good.size() / 3, good.size() / 3 + 1, good.size() / 2,
                                        good.size() * 2 / 3, additional.front().dataOffset + 4})},
        {"the first voice numbered unused", numbered(0, ContentNumber_Unused)},
        {"a middle voice numbered unused", numbered(middle, ContentNumber_Unused)},
        {"the first voice numbered outside the banks", numbered(0, kNoBankVoice)},
        {"a middle voice numbered outside the banks", numbered(middle, kNoBankVoice)},
        {"the voices filed as another kind", otherKind},
        {"five value bytes above 127 in a voice", filled(voiceBlock + 8, 5)},
        {"five value bytes above 127 in the multi", filled(multiBlock + 4, 5)},
        {"an effect value above 127 in the multi's reverb", filled(effectValue, 2)},
    };
}

} // namespace console_test
