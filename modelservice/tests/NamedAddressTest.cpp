/*
 * Checks how address text is turned into entries of element, channel, parameter, offset and count,
 * and how the names in it are looked up. SetUp() registers a small set of blocks with differing
 * channel counts, and these counts decide how wide a first piece is. A parse splits the text at
 * semicolons, reads the hexadecimal codes in front of each block name, looks up block and
 * parameter, and places each window after the one before. The later tests call the lookup
 * directly, to show which registration it answers with.
 */
#include "modelservice/tests/support/TestModelService.h"
#include "testsupport/QtTestApplication.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

// Stands outside the unnamed namespace, as PrintTo() does, because GoogleTest's templates find
// both by argument-dependent lookup, which would not see them in there.
bool operator==(const IMemAPI::TSingleAddress& a, const IMemAPI::TSingleAddress& b) {
    return a.element == b.element && a.channel == b.channel && a.param == b.param &&
           a.offset == b.offset && a.count == b.count;
}
// Lets a failed comparison show the fields by name instead of the raw bytes of the struct.
void PrintTo(const IMemAPI::TSingleAddress& a, std::ostream* out) {
    *out << "{element " << a.element << ", channel " << a.channel << ", param " << a.param
         << ", offset " << a.offset << ", count " << a.count << "}";
}

namespace {

using Entries = std::vector<IMemAPI::TSingleAddress>;

// Blocks with their channel counts, given by inside values on channels 0 to count - 1.
constexpr short kEditorState = 0; // 1 channel
constexpr short kMultiPart = 10;  // 16 channels
constexpr short kQuickSetup = 12; // 3 channels
constexpr short kElement = 20;    // 73 channels, registered under a numbered block name
constexpr short kMode = 0;
constexpr short kVolume = 11;
constexpr short kPan = 12;
constexpr short kMidiSync = 0;
constexpr short kElementAssign = 5;

class NamedAddressTest : public ::testing::Test {
protected:
    void SetUp() override {
        api->start(
            [](ModelServiceIMemAPI_vst_rack_qx& memApi) {
                const auto add = [&](const char* block, const char* param, short element,
                                     short number, short channels) {
                    // One registration per channel: the sixteen made for kMultiPart are what give
                    // a piece such as "FEkMultiPartParam8/kVolume" its count of 16.
                    for (short c = 0; c < channels; ++c)
                        memApi.addInsideValMap(QString::fromLatin1(block),
                                               QString::fromLatin1(param), element, number, c, 0,
                                               127, 0);
                };
                add("kEditorState", "kMode", kEditorState, kMode, 1);
                add("kMultiPartParam8", "kVolume", kMultiPart, kVolume, 16);
                add("kMultiPartParam8", "kPan", kMultiPart, kPan, 16);
                add("kSystemQuickSetupParam8", "kMidiSync", kQuickSetup, kMidiSync, 3);
                // The leading "00" belongs to the block's name. In "FE00kVoiceElementParam8" the
                // channel code is therefore just "FE", and the rest up to the slash is looked up
                // as it stands.
                add("00kVoiceElementParam8", "kElementAssign", kElement, kElementAssign, 73);
            },
            false);
    }
    void TearDown() override {
        api->terminate();
        api->Release();
    }

    // The entries of a parse, checking the count and array agree.
    HRESULT parse(const QString& text, Entries& entries) const {
        // The count starts at -1 with a null array, so a parse that returns without filling in the
        // address fails the check below, even on its error path.
        IMemAPI::TCompleteAddress address{-1, nullptr};
        const HRESULT result = api->MAPI_parse(address, &text);
        EXPECT_EQ(address.count == 0, address.entries == nullptr);
        // A failed parse gives a null array and a count of 0, which makes an empty range here and
        // clears what the caller had in entries.
        entries.assign(address.entries, address.entries + address.count);
        // The array belongs to the caller after the parse. Deleting a null pointer does nothing,
        // so the failing case needs no branch.
        delete[] address.entries;
        return result;
    }

    // Members are built in the order of their declaration, so the application exists before the
    // service is constructed. Keep this order.
    QApplication& application = testApplication();
    TestModelService* api = new TestModelService;
};

// Channel codes are two hexadecimal digits in either case, read as a signed byte: "0f" is 15, "FE"
// is -2 and "FB" is -5. The counts of later pieces are signed too, and each offset is the sum of
// the counts before it. In the longest case the offsets run 0, 16, 16 + 16 = 32, then 32 - 16 =
// 16, because "F0" counts as -16. A piece after a semicolon needs its count even if nothing stands
// before that semicolon, as the last case shows.
TEST_F(NamedAddressTest, ParsesThePiecesIntoChannelWindows) {
    const QString volume = QStringLiteral("FEkMultiPartParam8/kVolume");
    const struct {
        QString text;
        Entries entries;
    } cases[] = {
        {volume, {{kMultiPart, -2, kVolume, 0, 16}}},
        {QStringLiteral("00kEditorState/kMode"), {{kEditorState, 0, kMode, 0, 1}}},
        {QStringLiteral("0fkEditorState/kMode"), {{kEditorState, 15, kMode, 0, 1}}},
        {QStringLiteral("FDkSystemQuickSetupParam8/kMidiSync"),
         {{kQuickSetup, -3, kMidiSync, 0, 3}}},
        {QStringLiteral("FE00kVoiceElementParam8/kElementAssign"),
         {{kElement, -2, kElementAssign, 0, 73}}},
        {QStringLiteral("fc00kVoiceElementParam8/kElementAssign/ignored"),
         {{kElement, -4, kElementAssign, 0, 73}}},
        // Later pieces carry their count; the windows follow each other.
        {volume + QStringLiteral(";04FEkMultiPartParam8/kPan"),
         {{kMultiPart, -2, kVolume, 0, 16}, {kMultiPart, -2, kPan, 16, 4}}},
        {volume + QStringLiteral(";10FBkMultiPartParam8/kPan;F000kEditorState/kMode;"
                                 "0100kEditorState/kMode"),
         {{kMultiPart, -2, kVolume, 0, 16},
          {kMultiPart, -5, kPan, 16, 16},
          {kEditorState, 0, kMode, 32, -16},
          {kEditorState, 0, kMode, 16, 1}}},
        // Empty pieces are skipped; the piece after them still has its count.
        {volume + QStringLiteral(";;02FEkMultiPartParam8/kPan;"),
         {{kMultiPart, -2, kVolume, 0, 16}, {kMultiPart, -2, kPan, 16, 2}}},
        {QStringLiteral(";0100kEditorState/kMode"), {{kEditorState, 0, kMode, 0, 1}}},
    };
    for (const auto& c : cases) {
        Entries entries;
        EXPECT_EQ(parse(c.text, entries), S_OK) << c.text.toStdString();
        EXPECT_THAT(entries, ::testing::ElementsAreArray(c.entries)) << c.text.toStdString();
    }
}

// The first piece and the fifteen added ones cover one channel each, so the last window starts at
// offset 15. The seventeenth piece is malformed and would fail the parse if it were read.
TEST_F(NamedAddressTest, OnlySixteenPiecesAreLookedAt) {
    QString text = QStringLiteral("00kEditorState/kMode");
    for (int i = 1; i < 16; ++i)
        text += QStringLiteral(";0100kEditorState/kMode");
    Entries entries;
    EXPECT_EQ(parse(text + QStringLiteral(";zz not an address"), entries), S_OK);
    ASSERT_EQ(entries.size(), 16u);
    EXPECT_EQ(entries.back().offset, 15);
}

TEST_F(NamedAddressTest, AnyBadPieceFailsTheWholeParseWithNoEntries) {
    // Ends in a semicolon so that the text appended to it is read as a later piece, which must
    // begin with a count. In the case without one, "FE" is taken as the count and "kM" is left as
    // the channel code, which is not hexadecimal.
    const QString good = QStringLiteral("FEkMultiPartParam8/kVolume;");
    // Text with no piece in it, whether empty or just semicolons, is a failure too, although empty
    // pieces beside a good one are skipped.
    for (const QString& text : {
             QString(), QStringLiteral(";;;"),
             QStringLiteral("FEkMultiPartParam8"),               // no "/"
             QStringLiteral("F"),                                // code cut short
             QStringLiteral("GEkMultiPartParam8/kVolume"),       // code not hexadecimal
             QStringLiteral("+1kEditorState/kMode"),             // signs are no digits
             QStringLiteral(" 0kEditorState/kMode"),             // nor are blanks
             QStringLiteral("FEkmultiPartParam8/kVolume"),       // names keep their case
             QStringLiteral("FEkMultiPartParam8/kVolumes"),      // unknown parameter
             QStringLiteral("FEkMultiPartParam8/kMode"),         // another block's parameter
             good + QStringLiteral("FEkMultiPartParam8/kPan"),   // count missing
             good + QStringLiteral("0XFEkMultiPartParam8/kPan"), // count not hexadecimal
             good + QStringLiteral("04FEkUnknownBlock/kPan"),    // unknown block
             good + QStringLiteral("04FEkMultiPartParam8kPan"),  // no "/"
         }) {
        // The entry put in beforehand must be gone afterwards. This also shows that a good first
        // piece is not handed out when a later one fails.
        Entries entries{{1, 1, 1, 1, 1}};
        EXPECT_EQ(parse(text, entries), E_FAIL) << text.toStdString();
        EXPECT_TRUE(entries.empty()) << text.toStdString();
    }
}

TEST_F(NamedAddressTest, NameLookupsAnswerTheKnownPart) {
    short element = -1;
    short param = -1;
    EXPECT_TRUE(api->searchNamedAddress(QStringLiteral("kMultiPartParam8"), QStringLiteral("kPan"),
                                        0, &element, &param));
    EXPECT_EQ(element, kMultiPart);
    EXPECT_EQ(param, kPan);

    // Both are set back to -1 so that the next checks can tell a written result from an untouched
    // one.
    element = param = -1;
    EXPECT_FALSE(api->searchNamedAddress(QStringLiteral("kMultiPartParam8"),
                                         QStringLiteral("kMode"), 0, &element, &param));
    // A lookup can fail and still write the element, so callers must go by the returned bool and
    // not by whether element has changed.
    EXPECT_EQ(element, kMultiPart); // the block is known
    EXPECT_EQ(param, -1);
    EXPECT_FALSE(api->searchNamedAddress(QStringLiteral("kNone"), QStringLiteral("kMode"), 0,
                                         &element, &param));
}

// A search takes two steps: the block name gives an element, then that element together with the
// parameter name gives the number. Each step keeps what was registered first, and SetUp() has
// already registered kMultiPartParam8 and its kVolume, so the values 99 in the first call change
// neither.
TEST_F(NamedAddressTest, TheFirstRegistrationOfANameWins) {
    api->addNamedAddressMap(QStringLiteral("kMultiPartParam8"), QStringLiteral("kVolume"), 99, 99);
    api->addNamedAddressMap(QStringLiteral("kMultiPartParam8"), QStringLiteral("kDetune"), 99, 13);
    // The block name is new and leads to element 10, but kVolume is already known there as 11, so
    // 42 is dropped.
    api->addNamedAddressMap(QStringLiteral("kOther"), QStringLiteral("kVolume"), kMultiPart, 42);
    short element = -1;
    short param = -1;
    ASSERT_TRUE(api->searchNamedAddress(QStringLiteral("kMultiPartParam8"),
                                        QStringLiteral("kVolume"), 0, &element, &param));
    EXPECT_EQ(element, kMultiPart);
    EXPECT_EQ(param, kVolume);
    // A parameter name met first under element 99 does not join the block's element.
    EXPECT_FALSE(api->searchNamedAddress(QStringLiteral("kMultiPartParam8"),
                                         QStringLiteral("kDetune"), 0, &element, &param));
    ASSERT_TRUE(api->searchNamedAddress(QStringLiteral("kOther"), QStringLiteral("kVolume"), 0,
                                        &element, &param));
    EXPECT_EQ(param, kVolume); // (kMultiPart, "kVolume") was registered before
}

} // namespace
