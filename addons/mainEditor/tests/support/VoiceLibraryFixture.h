#pragma once

#include "addons/mainEditor/libraries/LibraryVoice.h"
#include "addons/mainEditor/mixers/part/VoicePayload.h"
#include "addons/mainEditor/tests/support/LibraryPanelFixture.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "console/tests/support/SettingsPrefs.h"
#include "console/tests/support/UndoStep.h"
#include "memapi/TParamInfo.h"

#include <QBuffer>
#include <QDataStream>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <functional>
#include <memory>
#include <vector>

// The device memory API with the factory contents, whose voice changes a test can step into
// (as the instrument's answer would let events run meanwhile) and whose MIDI output is recorded.
class HookedVoiceMemAPI final : public console_test::MidiRecording<J5VIMemAPI_vst_rack_qx> {
public:
    struct Change {
        int part;
        unsigned msb;
        unsigned lsb;
        unsigned number;
    };
    HRESULT MAPI_voiceChange(int part, unsigned msb, unsigned lsb, unsigned number, bool wait,
                             bool force) override {
        changes.push_back({part, msb, lsb, number});
        if (duringChange) {
            // Once: the hook's own picks must not step in again.
            const std::function<void()> hook = std::move(duringChange);
            duringChange = nullptr;
            hook();
        }
        return J5VIMemAPI_vst_rack_qx::MAPI_voiceChange(part, msb, lsb, number, wait, force);
    }
    std::function<void()> duringChange;
    std::vector<Change> changes;
};

// The voice panel in a plain window over the device memory API with the build's factory
// contents and preferences, offline, its window host recording slides and batches.
class VoiceLibraryFixture : public console_test::ConsoleFixture {
protected:
    static constexpr quint32 kUser1 = 8;
    static constexpr quint32 kDrumUser = 14;
    static constexpr quint32 kMixing = 15;

    VoiceLibraryFixture() : ConsoleFixture([] { return new HookedVoiceMemAPI; }) {
        hooked = static_cast<HookedVoiceMemAPI*>(api);
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        window.resize(1014, 679);
        panel = new LibraryVoice(&window, &host);
        host.panel = panel;
        panel->initialize(api);
    }
    ~VoiceLibraryFixture() override {
        QGuiApplication::clipboard()->clear();
        delete panel.data();
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    }

    int partValue(short element, short param, short part) const {
        return api->MAPI_getIndParam(element, param, part, false, nullptr);
    }
    void setPartValue(short element, short param, short part, int value) {
        api->MAPI_setIndParam(element, param, part, value, ~0u, IMemAPI::kPostNotify);
    }
    // The part's voice as (bank, number), through its bank select pair.
    LibraryVoice::VoiceProgram partVoice(short part) const {
        unsigned bank = 99;
        api->MAPI_getVoiceBankFromMSBLSB(static_cast<unsigned>(partValue(45, 1, part)),
                                         static_cast<unsigned>(partValue(45, 2, part)), &bank);
        return {bank, static_cast<quint32>(partValue(45, 3, part))};
    }
    void givePartVoice(short part, quint32 bank, quint32 number) {
        unsigned msb = 0;
        unsigned lsb = 0;
        api->MAPI_getVoiceMSBLSBFromBank(bank, &msb, &lsb);
        api->MAPI_voiceChange(part, msb, lsb, number, true, false);
    }
    // Stores a voice of the bank's kind under a raw library name (category codes first).
    void registerVoice(quint32 bank, quint32 number, const char* raw) {
        QByteArray data;
        api->MAPI_getBankVoiceParam(data, static_cast<VoiceBank::Bank>(bank), number);
        api->MAPI_setBankVoiceParam(raw, data, static_cast<VoiceBank::Bank>(bank),
                                    static_cast<int>(number));
    }
    QString voiceName(quint32 bank, quint32 number) const {
        QString raw;
        api->MAPI_getVoiceName(bank, number, &raw);
        return raw;
    }
    // Index of (bank, number) in records; -1 when absent.
    static int indexOf(const QList<LibraryVoice::VoiceProgram>& records, quint32 bank,
                       quint32 number) {
        return static_cast<int>(records.indexOf(LibraryVoice::VoiceProgram{bank, number}));
    }
    int bankIndex(quint32 bank, quint32 number) const {
        return indexOf(panel->bankProgramList(), bank, number);
    }
    // The musician picks (bank, number) in the category view, as a click on its row commits it.
    void pick(quint32 bank, quint32 number) {
        const int index = indexOf(panel->categoryProgramList(), bank, number);
        ASSERT_GE(index, 0);
        panel->currentList()->moveCursor(index);
        panel->currentList()->cursorCommit();
    }
    // A data object holding the payload under the voice type.
    static std::unique_ptr<QMimeData> mimeOf(const QByteArray& bytes) {
        auto data = std::make_unique<QMimeData>();
        data->setData(QLatin1String(voice_payload::kVoiceMimeSignature), bytes);
        return data;
    }
    // A payload of the given voices as this panel's window would make it.
    voice_payload::Payload payloadOf(const QList<LibraryVoice::VoiceProgram>& voices,
                                     quint64 source) {
        voice_payload::Payload payload;
        payload.sourceWindow = source;
        for (const LibraryVoice::VoiceProgram& v : voices) {
            voice_payload::Record r;
            r.bank = static_cast<int>(v.bank);
            r.number = static_cast<int>(v.number);
            r.name = voiceName(v.bank, v.number).toLatin1();
            api->MAPI_getBankVoiceParam(r.data, static_cast<VoiceBank::Bank>(v.bank),
                                        static_cast<int>(v.number));
            payload.records.append(r);
            payload.mixedBanks = payload.mixedBanks || v.bank != voices.first().bank;
        }
        payload.drumVoices = !voices.isEmpty() && LibraryVoice::isDrumBank(voices.first().bank);
        return payload;
    }
    // An undo step of another part's volume, so that emptying the history shows.
    void pushSomeUndo() { console_test::pushUndoStep(*api, EditorValues::kMultiPartParam8, 12, 9); }
    bool canUndo() const { return api->MAPI_canUndoRedo(true) == S_OK; }
    quint64 self() const { return voice_payload::editorInstanceId(&window); }

    HookedVoiceMemAPI* hooked;
    console_test::SettingsPrefs prefs;
    QWidget window;
    RecordingHost host;
    QPointer<LibraryVoice> panel;
};
