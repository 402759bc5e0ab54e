// A part whose arpeggio type chooses its voice (the part's arpeggio-to-voice switch on) and that
// then had another voice stored into it plays the stored voice. A document of that state loads
// with the part's voice as written, however it is opened: the arpeggio settings the document
// brings along are no musician's selection, and choose no voice of their own.
#include "console/tests/support/ConsoleFixture.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <QBuffer>
#include <QDataStream>

namespace {

using namespace console_test;
using namespace DeviceAddresses;

// Of kMultiPartVoice: the program number beside the bank select.
constexpr short kProgramNumber = 3;
constexpr short kPart = 3;
// An arpeggio type whose voice is a preset voice (63/0).
constexpr int kTypeWithPresetVoice = 12;

struct Stored {
    const char* name;
    VoiceBank::Bank bank;
    int number;
    int lsb;
};

const Stored kStored[] = {
    {"a mixing voice", VoiceBank::kMV, kPart, 60},
    {"a user voice", VoiceBank::kUS2, 17, 9},
};

class DocumentPartVoiceTest : public ConsoleFixture {
public:
    // The memory API's own load, and the editor's document load (File > Open, the host's state).
    bool loadThroughMemoryApi(const QByteArray& document) { return openDocument(document); }
    bool loadThroughDocument(const QByteArray& document) {
        QBuffer file;
        file.setData(document);
        file.open(QIODevice::ReadOnly);
        QDataStream stream(&file);
        return qself().DSL_loadViaStream(stream, J5VQObject::kKindEditorFile) == S_OK;
    }

protected:
    void expectPartPlays(const Stored& stored) {
        EXPECT_EQ(editorValue(kMultiPartVoice, kBankSelectMsb, kPart), 63);
        EXPECT_EQ(editorValue(kMultiPartVoice, kBankSelectLsb, kPart), stored.lsb);
        EXPECT_EQ(editorValue(kMultiPartVoice, kProgramNumber, kPart), stored.number);
    }
};

TEST_F(DocumentPartVoiceTest, AStoredVoiceOfAPartWhoseArpeggioChoosesItsVoiceLoadsAsWritten) {
    setEditorValue(kEditorState, kMode, 5);
    const QByteArray fresh = saveDocument();
    const short slot =
        static_cast<short>(kAssignTypeSf1 + editorValue(kArpeggioCommonParam8, kArpIndex));
    setEditorValue(kMultiPartParam8, kArpTypeToVoiceSwitch, 1, kPart);
    setEditorValue(kArpeggioPartParam16, slot, kTypeWithPresetVoice, kPart);
    ASSERT_EQ(editorValue(kMultiPartVoice, kBankSelectLsb, kPart), 0)
        << "the arpeggio type chose no preset voice";

    using Load = bool (DocumentPartVoiceTest::*)(const QByteArray&);
    const std::pair<const char*, Load> loads[] = {
        {"the memory API's load", &DocumentPartVoiceTest::loadThroughMemoryApi},
        {"the document load", &DocumentPartVoiceTest::loadThroughDocument}};
    for (const Stored& stored : kStored) {
        ASSERT_EQ(api->MAPI_storeMixVoice(kPart, stored.bank, stored.number), S_OK);
        expectPartPlays(stored);
        const QByteArray written = saveDocument();
        for (const auto& [how, load] : loads) {
            SCOPED_TRACE(std::string(stored.name) + " through " + how);
            // Over a document whose part holds another arpeggio type, so that loading changes it.
            ASSERT_TRUE(openDocument(fresh));
            ASSERT_TRUE((this->*load)(written));
            expectPartPlays(stored);
            EXPECT_TRUE(saveDocument() == written) << "saved again, the document differs";
        }
    }
}

} // namespace
