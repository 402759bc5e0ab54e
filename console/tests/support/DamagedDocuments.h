#pragma once

#include "cma/model/CoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "console/tests/support/ProjectImage.h"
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
// (bytes above 127) in a voice, in the multi and in an effect block; and documents that agree with
// themselves but hold what the editor never writes: a voice numbered as a sample voice, counts
// that disagree, a voice of another size, chunks missing, a mode byte of no mode, a voice record of
// values no parameter takes, a name joined to the next field or holding a control character, a
// part voice's element value out of range, a name filling its field with no end, favourite flags
// of no flag, bytes after the last item.
// models is the editor's set the document was saved from, which tells where a value lies in its
// images. Empty when good is no document with at least three voices and a multi image.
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

    // Documents whose counts, sizes and offsets all agree with what they hold, but which hold
    // what this editor never writes.
    const ProjectImage whole = ProjectImage::of(good);
    const auto edited = [&](auto change) {
        ProjectImage image = whole;
        change(image);
        return image.bytes();
    };
    const auto without = [&](std::initializer_list<_ContType> types) {
        return edited([&](ProjectImage& image) {
            for (_ContType type : types)
                image.types.erase(type);
        });
    };
    // A middle voice's entry record: its name starts behind the record's tag, size and fields.
    const qsizetype middleName = items.recordOffset(ContType_Voice, middle) + 8 + 21;
    const qsizetype editorData = data(items.entries(ContType_EditorData).front());
    // The middle voice's reverb record, behind its common and insertion records.
    qsizetype reverb = data(voices.at(middle));
    for (int skipped = 0; skipped < 2; ++skipped)
        reverb += 4 + static_cast<qsizetype>(u32At(good, reverb));
    const qsizetype reverbSize = static_cast<qsizetype>(u32At(good, reverb));
    const auto& partVoice = voiceImages.at(voiceImages.size() / 2);
    // A value of the part voice's element blocks.
    const qsizetype elementValue = data(partVoice) + offsetIn(voice, voice.element(4)->param8) + 3;
    const auto set = [&](qsizetype at, char value) {
        return changed([&](QByteArray& bytes) { bytes[at] = value; });
    };
    // A name filling its field to the last byte, with no end: shown whole, sent and copied one
    // character short.
    const auto unended = [&](qsizetype at, ModelSrv_vst_rack_qx::ModelPart& name) {
        return changed([&](QByteArray& bytes) {
            bytes.replace(
                at, name.getMemorySize(ModelSrv_vst_rack_qx::ModelPartIndex_All),
                QByteArray(name.getMemorySize(ModelSrv_vst_rack_qx::ModelPartIndex_All), 'N'));
        });
    };

    QByteArray wrongSignature = good;
    wrongSignature[0] = 'X';
    std::vector<DamagedDocument> cases = {
        {"a voice numbered as a current sample voice", numbered(middle, 0x3F3205)},
        {"a voice numbered as a sequencer sample voice", numbered(middle, 0x3F8005)},
        {"the voice count one below the voices held", changed([&](QByteArray& bytes) {
             const qsizetype at = items.types().at(ContType_Voice).entryChunkOffset + 8;
             const std::uint32_t count = u32At(bytes, at) - 1;
             for (int i = 0; i < 4; ++i)
                 bytes[at + i] = static_cast<char>(count >> (24 - 8 * i));
         })},
        {"a voice a byte longer, its entry and item agreeing", edited([](ProjectImage& image) {
             auto& last = image.types.at(ContType_Voice).back();
             last.item += '\0';
             ++last.record.dataSize;
         })},
        {"a container with no chunk", ProjectImage{}.bytes()},
        {"only the multi", edited([](ProjectImage& image) {
             const auto multi = image.types.at(ContType_MultiModel);
             image.types = {{ContType_MultiModel, multi}};
         })},
        {"no part voices", without({ContType_VoiceModel})},
        {"8 of 16 part voices",
         edited([](ProjectImage& image) { image.types.at(ContType_VoiceModel).resize(8); })},
        {"no micro tunings", without({ContType_MicroTuningModel})},
        {"no system and no master image", without({ContType_SystemModel, ContType_MasterModel})},
        {"no favourites", without({ContType_FavoriteData})},
        {"the mode byte 7", set(editorData, 7)},
        {"the mode byte 255", set(editorData, '\xFF')},
        {"a voice's reverb record of bytes 255", filled(reverb + 4, static_cast<int>(reverbSize))},
        {"a NUL inside a voice's name", set(middleName + 10, '\0')},
        {"the NUL ending a voice's name replaced",
         set(middleName + static_cast<qsizetype>(voices.at(middle).name.size()), '{')},
        {"a control character in a voice's name", set(middleName + 9, '\a')},
        {"a part voice's element value above 127", set(elementValue, '\x91')},
        {"the multi's name filling its field with no end",
         unended(data(multis.front()) + offsetIn(multi, multi.common.name), multi.common.name)},
        {"a voice's name filling its field with no end",
         unended(data(voices.at(middle)) + 4 + offsetIn(voice.common, voice.common.name),
                 voice.common.name)},
        {"16 zeros after the last item", good + QByteArray(16, '\0')},
        {"text after the last item", good + QByteArray("trailing text")},
        {"a data item after the last item", good + QByteArray("Data\0\0\0\4abcd", 12)},
    };
    if (favorites.front().dataSize > 0)
        cases.push_back(
            {"favourites of bytes 255",
             filled(data(favorites.front()), static_cast<int>(favorites.front().dataSize))});
    std::vector<DamagedDocument> older = {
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
    cases.insert(cases.begin(), older.begin(), older.end());
    return cases;
}

} // namespace console_test
