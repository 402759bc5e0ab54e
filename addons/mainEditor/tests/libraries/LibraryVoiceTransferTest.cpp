// Copy, paste, drops and reorders of voices in the bank view, and what a payload from outside
// must be for any of it to be stored.
#include "addons/mainEditor/tests/support/VoiceLibraryFixture.h"

#include <QTimerEvent>

#include <cstring>

namespace {

using Voice = LibraryVoice::VoiceProgram;
using voice_payload::Payload;
constexpr short kPart = 3;

// Two levels are tested here. itemDrop and folderDrop only ask whether a payload would be accepted
// and store nothing, while doPaste, doItemDrop and itemDropFunc carry the transfer out. Results
// are followed through the slot names that SetUp registers, and the sender id in the payload
// decides whether a drop inside one bank is a move or a copy.
class LibraryVoiceTransfer : public VoiceLibraryFixture {
protected:
    // The names go straight into the editor's data, so updateBankList has to run afterwards for
    // the bank view to show them. Clearing the record last leaves only the changes that a test
    // itself causes.
    void SetUp() override {
        givePartVoice(kPart, 0, 0);
        panel->setPart(kPart);
        panel->doBank();
        // Distinct names in the first slots of the first user bank, to follow them about.
        for (quint32 n = 0; n < 12; ++n)
            registerVoice(kUser1, n, qPrintable(QStringLiteral("256:256:Slot %1").arg(n)));
        panel->updateBankList();
        hooked->changes.clear();
    }
    // Takes the text after the last colon, so "256:256:Slot 2" gives "Slot 2"; a name without a
    // colon comes back whole.
    QString slot(quint32 bank, quint32 number) const {
        return voiceName(bank, number).section(QLatin1Char(':'), -1);
    }
    QStringList namesOf(quint32 bank, int count) const {
        QStringList names;
        for (int n = 0; n < count; ++n)
            names << slot(bank, static_cast<quint32>(n));
        return names;
    }
    void selectInBank(const QList<Voice>& voices) {
        QList<int> indexes;
        for (const Voice& v : voices)
            indexes << bankIndex(v.bank, v.number);
        panel->bankView()->selectItems(indexes);
    }
    // Gives an empty array both when the clipboard has no data at all and when it holds none of
    // the voice format.
    QByteArray copied() const {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data ? data->data(QLatin1String(voice_payload::kVoiceMimeSignature)) : QByteArray();
    }
    // The action starts as IgnoreAction, so whatever the caller reads afterwards was chosen by the
    // panel. The temporary mime object lives until the end of the full expression, long enough for
    // the call.
    bool itemDrop(quint32 bank, quint32 number, const QByteArray& bytes,
                  Qt::DropAction* action = nullptr) const {
        Qt::DropAction given = Qt::IgnoreAction;
        const bool ok = panel->canItemDrop(bankIndex(bank, number), mimeOf(bytes).get(), &given);
        if (action)
            *action = given;
        return ok;
    }
    // A folder is addressed through the index of its bank's first voice, just as selectFolder is
    // in the tests below.
    bool folderDrop(quint32 bank, const QByteArray& bytes) const {
        Qt::DropAction given = Qt::IgnoreAction;
        return panel->canFolderDrop(bankIndex(bank, 0), mimeOf(bytes).get(), &given);
    }
};

TEST_F(LibraryVoiceTransfer, ACopyHoldsTheSelectedVoicesByteForByte) {
    selectInBank({{kUser1, 2}, {kUser1, 5}});
    ASSERT_TRUE(panel->canCopy());
    panel->doCopy();
    const QByteArray bytes = copied();
    QByteArray data2;
    QByteArray data5;
    api->MAPI_getBankVoiceParam(data2, VoiceBank::kUS1, 2);
    api->MAPI_getBankVoiceParam(data5, VoiceBank::kUS1, 5);
    // The header, then each record with its zero-terminated library name and stored voice.
    QByteArray expected(24, '\0');
    // The header starts with the 8-byte id of the sending editor, and the record count stands at
    // byte 16. The remaining header bytes stay zero for two selected normal voices.
    const quint64 id = self();
    std::memcpy(expected.data(), &id, 8);
    expected[16] = 2;
    // A record starts with four 32-bit values, 16 bytes in all: bank, number, name length with its
    // zero byte, and voice length. "256:256:Slot 2" has 14 characters, so its length field holds
    // 15.
    const auto record = [&](quint32 number, const QByteArray& name, const QByteArray& data) {
        const quint32 head[4] = {kUser1, number, static_cast<quint32>(name.size() + 1),
                                 static_cast<quint32>(data.size())};
        expected.append(reinterpret_cast<const char*>(head), sizeof head);
        expected.append(name).append('\0').append(data);
    };
    record(2, "256:256:Slot 2", data2);
    record(5, "256:256:Slot 5", data5);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(data2.size(), 1652);
}

TEST_F(LibraryVoiceTransfer, CopyOfAFolderLineHoldsTheWholeBankAndNothingWithoutACursor) {
    CLibraryList* banks = panel->bankView();
    // Without a cursor or selection there is no folder line to take a bank from, so copying is
    // refused.
    banks->release();
    EXPECT_FALSE(panel->canCopy());
    banks->selectFolder(bankIndex(kDrumUser, 0));
    ASSERT_TRUE(panel->canCopy());
    panel->doCopy();
    const auto payload = voice_payload::read(copied());
    ASSERT_TRUE(payload);
    EXPECT_TRUE(payload->wholeBank);
    EXPECT_TRUE(payload->drumVoices);
    // The drum bank holds 32 voices, numbered 0 to 31, not the 128 of a normal bank.
    EXPECT_EQ(payload->records.size(), 32);
    EXPECT_EQ(payload->records.last().number, 31);
    // The category view copies only selections.
    panel->doCategory();
    panel->categoryView()->release();
    EXPECT_FALSE(panel->canCopy());
}

TEST_F(LibraryVoiceTransfer, WhereAPayloadMayGo) {
    const Payload one = payloadOf({{kUser1, 2}}, self());
    const Payload two = payloadOf({{kUser1, 2}, {kUser1, 5}}, self());
    const Payload drum = payloadOf({{13, 0}}, self());
    // Two records are enough to stand for a bank here, because the drop check goes by the
    // wholeBank flag and does not count the records.
    Payload bank = payloadOf({{9, 0}, {9, 1}}, self());
    bank.wholeBank = true;
    Payload ownBank = payloadOf({{kUser1, 0}}, self());
    ownBank.wholeBank = true;
    const QByteArray twoBytes = voice_payload::write(two);
    // Refusals are negated in the table, so each row is true when the panel answered as its text
    // says, and one loop can check them all.
    const struct {
        const char* what;
        bool accepted;
    } cases[] = {
        {"39 bytes", !itemDrop(9, 0, twoBytes.left(39))},
        {"a normal voice on a user bank", itemDrop(9, 0, voice_payload::write(one))},
        {"on a preset bank", !itemDrop(0, 3, voice_payload::write(one))},
        {"on Mixing", itemDrop(kMixing, 2, voice_payload::write(one))},
        {"a drum voice on Drum User", itemDrop(kDrumUser, 1, voice_payload::write(drum))},
        {"a drum voice on a normal bank", !itemDrop(9, 0, voice_payload::write(drum))},
        {"a normal voice on Drum User", !itemDrop(kDrumUser, 1, voice_payload::write(one))},
        {"a whole bank on an item", !itemDrop(9, 4, voice_payload::write(bank))},
        {"a whole bank on a folder", folderDrop(10, voice_payload::write(bank))},
        {"selected voices on a folder", !folderDrop(10, twoBytes)},
        {"a bank on its own folder", !folderDrop(kUser1, voice_payload::write(ownBank))},
        {"onto one of its own voices", !itemDrop(kUser1, 5, twoBytes)},
        {"a voice of another size", !itemDrop(9, 0, voice_payload::write([&] {
                                                  // The record stays well formed, since its length
                                                  // field is written from the longer data; only the
                                                  // voice size is wrong, by one byte.
                                                  Payload p = one;
                                                  p.records[0].data.append('\0');
                                                  return p;
                                              }()))},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.accepted) << c.what;
    // 40 bytes pass the size test but hold no name: nothing to store.
    EXPECT_FALSE(itemDrop(9, 0, twoBytes.left(40)));

    // A search word lets only single voices in.
    panel->searchWord->setText(QStringLiteral("Slot"));
    // With a filter on, neighbouring lines need not be neighbouring slots, so a block of two has
    // no clear place to go.
    EXPECT_FALSE(itemDrop(9, 0, twoBytes));
    EXPECT_TRUE(itemDrop(9, 0, voice_payload::write(one)));

    // Moves within the bank, copies from elsewhere.
    panel->searchWord->clear();
    Qt::DropAction action = Qt::IgnoreAction;
    EXPECT_TRUE(itemDrop(kUser1, 10, twoBytes, &action));
    EXPECT_EQ(action, Qt::MoveAction);
    EXPECT_TRUE(itemDrop(9, 10, twoBytes, &action));
    EXPECT_EQ(action, Qt::CopyAction);
    // The record names the very bank it is dropped on, but the id is another editor's. Its bank 8
    // is not this one, so the drop is a copy and not a move.
    EXPECT_TRUE(
        itemDrop(kUser1, 10, voice_payload::write(payloadOf({{kUser1, 2}}, self() + 8)), &action));
    EXPECT_EQ(action, Qt::CopyAction);
}

TEST_F(LibraryVoiceTransfer, TwoVoicesDraggedDownTheirBankMoveThere) {
    const QByteArray bytes = voice_payload::write(payloadOf({{kUser1, 2}, {kUser1, 5}}, self()));
    Qt::DropAction action = Qt::IgnoreAction;
    const auto data = mimeOf(bytes);
    ASSERT_TRUE(panel->bankView()->itemDropFunc(panel->bankView(), bankIndex(kUser1, 10),
                                                data.get(), &action));
    // The drop point is the gap before slot 10. Taking out slots 2 and 5 moves the voices between
    // them and the gap up, by one and then by two places, so the dragged pair lands in 8 and 9
    // while slots 10 and 11 stay as they were.
    EXPECT_EQ(namesOf(kUser1, 12),
              (QStringList{"Slot 0", "Slot 1", "Slot 3", "Slot 4", "Slot 6", "Slot 7", "Slot 8",
                           "Slot 9", "Slot 2", "Slot 5", "Slot 10", "Slot 11"}));
    // The selection follows the voices to their new slots and does not stay on the drop index.
    EXPECT_EQ(panel->bankView()->getSelectItemList(),
              (QList<int>{bankIndex(kUser1, 8), bankIndex(kUser1, 9)}));
    // The part is given the first of the moved voices, at its new place.
    EXPECT_EQ(partVoice(kPart), (Voice{kUser1, 8}));
    EXPECT_TRUE(panel->hasChangedVoice());
    EXPECT_EQ(panel->bankView()->itemAt(bankIndex(kUser1, 8)).name, QStringLiteral("Slot 2"));
}

TEST_F(LibraryVoiceTransfer, APasteCopiesFromTheCursorAndDropsWhatRunsPastTheBank) {
    selectInBank({{kUser1, 2}, {kUser1, 5}});
    panel->doCopy();
    panel->bankView()->moveCursor(bankIndex(kUser1, 10));
    ASSERT_TRUE(panel->canPaste());
    panel->doPaste();
    // A paste overwrites, unlike a drag within the bank: slots 10 and 11 lose their voices, and
    // the sources in 2 and 5 stay.
    EXPECT_EQ(namesOf(kUser1, 12),
              (QStringList{"Slot 0", "Slot 1", "Slot 2", "Slot 3", "Slot 4", "Slot 5", "Slot 6",
                           "Slot 7", "Slot 8", "Slot 9", "Slot 2", "Slot 5"}));
    EXPECT_EQ(partVoice(kPart), (Voice{kUser1, 10}));

    // Five voices on the third-last slot of a bank fill the last three.
    selectInBank({{kUser1, 0}, {kUser1, 1}, {kUser1, 3}, {kUser1, 4}, {kUser1, 6}});
    panel->doCopy();
    panel->bankView()->moveCursor(bankIndex(9, 125));
    panel->doPaste();
    // Slots 125, 126 and 127 take the first three of the five, which are Slot 0, Slot 1 and Slot
    // 3. Slot 4 and Slot 6 find no room and are dropped.
    EXPECT_EQ(slot(9, 125), QStringLiteral("Slot 0"));
    EXPECT_EQ(slot(9, 127), QStringLiteral("Slot 3"));
    // The next bank begins right after slot 127 in the list. It must still have its initial name,
    // numbered 2 * 128 + 1 = 257 as the first voice of the third user bank, or the paste has run
    // over the edge.
    EXPECT_EQ(slot(10, 0), QStringLiteral("User Voice 257"));
}

TEST_F(LibraryVoiceTransfer, AWholeBankPastedOnAFolderWritesItsSlotsWithoutAVoiceChange) {
    panel->bankView()->selectFolder(bankIndex(kUser1, 0));
    panel->doCopy();
    panel->bankView()->selectFolder(bankIndex(10, 0));
    ASSERT_TRUE(panel->canPaste());
    panel->doPaste();
    EXPECT_EQ(namesOf(10, 12), namesOf(kUser1, 12));
    // Only the first twelve slots have registered names, so the last slot is compared as well to
    // show that the copy reached the end of the bank.
    EXPECT_EQ(slot(10, 127), slot(kUser1, 127));
    EXPECT_TRUE(hooked->changes.empty());
    EXPECT_FALSE(panel->hasChangedVoice());
}

TEST_F(LibraryVoiceTransfer, APayloadThatDoesNotHoldTogetherStoresNothing) {
    // The foreign id makes every drop below a copy, so it is the checks on storing that are tested
    // here and not those on reordering.
    const Payload good = payloadOf({{kUser1, 2}, {kUser1, 5}}, self() + 8);
    // Changes a copy of the good payload and writes it out, so each case differs from it in one
    // point and the good one stays intact for the end of the test.
    const auto with = [&](auto change) {
        Payload p = good;
        change(p);
        return voice_payload::write(p);
    };
    QByteArray countTooHigh = voice_payload::write(good);
    // Byte 16 is the low byte of the record count: the header now promises three records where
    // only two follow.
    countTooHigh[16] = 3;
    QByteArray cut = voice_payload::write(good);
    // The last byte belongs to the second voice, whose length field now reaches one byte past the
    // end.
    cut.chop(1);
    QByteArray unterminated = voice_payload::write(good);
    // 24 bytes of header, 16 of record head and the 14 characters of "256:256:Slot 2" come before
    // it.
    unterminated[24 + 16 + 14] = 'x'; // the first name's zero byte
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a count beyond the records", countTooHigh},
        {"the last record cut short", cut},
        {"a name without its zero byte", unterminated},
        {"a name outside printable ASCII",
         with([](Payload& p) { p.records[1].name = "256:256:\tTab"; })},
        {"a voice of the wrong size", with([](Payload& p) { p.records[1].data.chop(1); })},
        {"a drum record among normal ones", with([](Payload& p) { p.records[1].bank = 13; })},
        {"bank 16", with([](Payload& p) { p.records[1].bank = 16; })},
        {"number 128", with([](Payload& p) { p.records[1].number = 128; })},
    };
    const QStringList before = namesOf(9, 12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto data = mimeOf(c.bytes);
        // doItemDrop is called without asking canItemDrop first, so the storing code itself has to
        // turn the payload down.
        panel->doItemDrop(bankIndex(9, 3), data.get());
        // In most cases the fault is in the second record. Names that have not changed show that
        // the valid first record was not stored on its own before the fault was found.
        EXPECT_EQ(namesOf(9, 12), before);
        EXPECT_TRUE(hooked->changes.empty());
    }
    // The same payload whole is stored.
    const auto data = mimeOf(voice_payload::write(good));
    // Without this counterpart, the cases above would also pass if a drop at this index never
    // stored anything.
    panel->doItemDrop(bankIndex(9, 3), data.get());
    EXPECT_EQ(slot(9, 3), QStringLiteral("Slot 2"));
    EXPECT_EQ(slot(9, 4), QStringLiteral("Slot 5"));
}

TEST_F(LibraryVoiceTransfer, AReorderNeedsDistinctProgramsOfTheBank) {
    const QStringList before = namesOf(kUser1, 12);
    // The id and the bank are this editor's own, which makes the drop a reorder. That must give
    // each voice of the bank exactly one slot; with voice 2 named twice, some other voice would be
    // left without one.
    Payload twice = payloadOf({{kUser1, 2}, {kUser1, 2}}, self());
    const auto data = mimeOf(voice_payload::write(twice));
    panel->doItemDrop(bankIndex(kUser1, 10), data.get());
    EXPECT_EQ(namesOf(kUser1, 12), before);
    EXPECT_TRUE(hooked->changes.empty());
}

TEST_F(LibraryVoiceTransfer, AStripDropDuringARunningChangeWaitsLikeAPick) {
    // voiceChange is called directly, without a pick in the list, and must still join the same
    // queue when it arrives during a change.
    hooked->duringChange = [this] { panel->voiceChange(2, 9); };
    panel->voiceChange(2, 7);
    EXPECT_EQ(hooked->changes.size(), 1u);
    EXPECT_TRUE(panel->isRequestPending());
    // The timeout is delivered by hand, with the timer's own id, as QTimer disregards an event
    // carrying another.
    QTimerEvent due(panel->pickTimer()->timerId());
    QCoreApplication::sendEvent(panel->pickTimer(), &due);
    EXPECT_EQ(partVoice(kPart), (Voice{2, 9}));
}

} // namespace
