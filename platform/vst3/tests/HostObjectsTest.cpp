// The host-side objects a plug-in meets: the host context with its messages and attribute lists,
// the memory stream, and the recording component handler of the tests' host.
#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/base/VstString.h"
#include "platform/vst3/host/HostApplication.h"
#include "platform/vst3/host/HostAttributeList.h"
#include "platform/vst3/host/HostEventList.h"
#include "platform/vst3/host/HostParameterChanges.h"
#include "platform/vst3/host/RecordingComponentHandler.h"
#include "platform/vst3/plugin/ComponentBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

using namespace Steinberg;
using namespace Steinberg::Vst;
using Call = RecordingComponentHandler::Call;

namespace {

// Passes one identifier as both class and interface, since the host makes an object only when the
// two agree. A refusal comes back as an empty pointer, which the callers assert on.
template <class I> IPtr<I> createByHost(IHostApplication* host, const FUID& id) {
    TUID cid;
    TUID iid;
    id.copyTo(cid);
    id.copyTo(iid);
    void* obj = nullptr;
    if (host->createInstance(cid, iid, &obj) != kResultTrue)
        return {};
    return IPtr<I>::adopt(static_cast<I*>(obj));
}

TEST(HostApplicationTest, AnswersItsNameCutToTheFieldAndTerminated) {
    struct Case {
        std::u16string name;
        std::u16string expected;
    };
    const Case cases[] = {
        {u"Standalone", u"Standalone"},
        {u"", u""},
        {std::u16string(200, u'x'), std::u16string(127, u'x')},
    };
    for (const Case& c : cases) {
        auto host = IPtr<HostApplication>::adopt(new HostApplication(c.name));
        String128 name;
        // Filling the field with question marks makes a missing terminator visible: the comparison
        // below reads up to the first zero. String128 holds 128 units, so the 200-unit name must
        // come back as 127 units and a terminator.
        std::fill(std::begin(name), std::end(name), u'?');
        ASSERT_EQ(host->getName(name), kResultOk);
        EXPECT_EQ(std::u16string(name), c.expected);
    }
}

TEST(HostApplicationTest, MakesMessagesAndListsOnlyWhenBothIdsNameThem) {
    auto host = IPtr<HostApplication>::adopt(new HostApplication(u"Layer Host"));
    auto message = createByHost<IMessage>(host.get(), IMessage::iid);
    ASSERT_TRUE(message);
    // A new message has no identifier at all, null rather than an empty text, so a receiver must
    // check before comparing it.
    EXPECT_EQ(message->getMessageID(), nullptr);
    message->setMessageID("first");
    EXPECT_STREQ(message->getMessageID(), "first");
    ASSERT_NE(message->getAttributes(), nullptr);
    EXPECT_TRUE(createByHost<IAttributeList>(host.get(), IAttributeList::iid));

    TUID cid;
    TUID iid;
    IMessage::iid.copyTo(cid);
    IAttributeList::iid.copyTo(iid);
    // Starting from a non-null value shows that a refused request also clears the caller's
    // pointer.
    void* obj = reinterpret_cast<void*>(1);
    // The two refusals differ: a class the host makes but with another interface gives
    // kNoInterface, while a class it does not make at all gives kResultFalse, as for
    // IComponentHandler below.
    EXPECT_EQ(host->createInstance(cid, iid, &obj), kNoInterface);
    EXPECT_EQ(obj, nullptr);
    IComponentHandler::iid.copyTo(cid);
    IComponentHandler::iid.copyTo(iid);
    EXPECT_EQ(host->createInstance(cid, iid, &obj), kResultFalse);

    // A plug-in's own messages go through the host context it was given.
    ComponentBase base;
    // Before initialize the base has no host context and so nothing to make a message with. A
    // second initialize is refused while the first still holds.
    EXPECT_FALSE(base.allocateMessage());
    ASSERT_EQ(base.initialize(host->unknown()), kResultOk);
    EXPECT_EQ(base.initialize(host->unknown()), kResultFalse);
    EXPECT_TRUE(base.allocateMessage());
    // The message is valid, but no peer is connected to take it. The temporary lives until the
    // whole expression ends, so the raw pointer stays good during the call.
    EXPECT_EQ(base.sendMessage(base.allocateMessage().get()), kResultFalse);
}

// The wide interface is answered only by a host built with a WideIdentity. The plain host refuses
// it, yet still offers the public support interface.
TEST(HostApplicationTest, IdentifiesItselfWidelyOnlyWhenToldToAndPassesOtherQueriesOn) {
    auto plain = IPtr<HostApplication>::adopt(new HostApplication(u"Ardour"));
    EXPECT_FALSE(queryInterface<IHostApplicationW>(plain->unknown()));
    EXPECT_TRUE(queryInterface<IPlugInterfaceSupport>(plain->unknown()));

    HostApplication::WideIdentity wide{u"Version 1.6.6", u"Build 28", u"/usr/bin/host", false};
    auto standalone = IPtr<HostApplication>::adopt(new HostApplication(u"Standalone", wide));
    auto w = queryInterface<IHostApplicationW>(standalone->unknown());
    ASSERT_TRUE(w);
    EXPECT_EQ(std::u16string(w->getNameW()), u"Standalone");
    EXPECT_EQ(std::u16string(w->getVersionW()), u"Version 1.6.6");
    EXPECT_EQ(std::u16string(w->getBuildW()), u"Build 28");
    char16 path[128];
    ASSERT_EQ(w->getApplicationPathW(path), kResultOk);
    EXPECT_EQ(std::u16string(path), u"/usr/bin/host");
    EXPECT_FALSE(w->isUnicodeApplication());

    auto support = queryInterface<IPlugInterfaceSupport>(standalone->unknown());
    EXPECT_EQ(support->isPlugInterfaceSupported(IEditController::iid.data()), kResultTrue);
    // The support query is about interfaces a plug-in may implement. The host's own wide interface
    // is therefore denied here, although this very object answers it through queryInterface.
    EXPECT_EQ(support->isPlugInterfaceSupported(IHostApplicationW::iid.data()), kResultFalse);

    auto handler = IPtr<RecordingComponentHandler>::adopt(new RecordingComponentHandler);
    EXPECT_FALSE(queryInterface<IComponentHandler>(plain->unknown()));
    // Queries the host cannot answer itself go on to the extension: IComponentHandler is refused
    // one line earlier and found one line later.
    plain->setExtension(static_cast<IComponentHandler*>(handler.get()));
    EXPECT_TRUE(queryInterface<IComponentHandler>(plain->unknown()));
}

TEST(HostAttributeListTest, ValuesKeepTheirKindAndAreCopiedIn) {
    auto list = IPtr<HostAttributeList>::adopt(new HostAttributeList);
    EXPECT_EQ(list->setInt("n", -5), kResultTrue);
    EXPECT_EQ(list->setFloat("f", 0.25), kResultTrue);
    char16 text[] = u"Part1 / Voice";
    EXPECT_EQ(list->setString("s", text), kResultTrue);
    unsigned char pointer[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(list->setBinary("b", pointer, sizeof pointer), kResultTrue);
    // Changing both sources after they were set shows that the list holds copies: the text must
    // still begin with P and the first byte must still be 1.
    text[0] = u'X';
    pointer[0] = 9;

    int64 n = 0;
    double f = 0;
    EXPECT_EQ(list->getInt("n", n), kResultTrue);
    EXPECT_EQ(n, -5);
    EXPECT_EQ(list->getFloat("f", f), kResultTrue);
    EXPECT_EQ(f, 0.25);
    // Kinds are not converted: 0.25 stored as a float is not readable as an integer, and the
    // answer is the same kResultFalse as for a missing key. A null key is an invalid argument
    // instead.
    EXPECT_EQ(list->getInt("f", n), kResultFalse);
    EXPECT_EQ(list->getInt("missing", n), kResultFalse);
    EXPECT_EQ(list->setInt(nullptr, 1), kInvalidArgument);

    char16 out[128];
    ASSERT_EQ(list->getString("s", out, sizeof out), kResultTrue);
    EXPECT_EQ(std::u16string(out), u"Part1 / Voice");
    // Six bytes hold two units and the terminator.
    ASSERT_EQ(list->getString("s", out, 6), kResultTrue);
    EXPECT_EQ(std::u16string(out), u"Pa");
    // The size counts bytes, not units, and one byte cannot hold even the two-byte terminator, so
    // nothing can be written.
    EXPECT_EQ(list->getString("s", out, 1), kInvalidArgument);

    const void* data = nullptr;
    uint32 size = 0;
    // Binary data comes back as a pointer and a size instead of filling a caller's buffer, so the
    // test reads it while the list is alive and does not free it.
    ASSERT_EQ(list->getBinary("b", data, size), kResultTrue);
    ASSERT_EQ(size, 8u);
    EXPECT_EQ(static_cast<const unsigned char*>(data)[0], 1);
    EXPECT_EQ(list->getBinary("s", data, size), kResultFalse);
}

// Six bytes read in fours give 4, 2 and 0, each with kResultOk. A reading loop must therefore stop
// on the count, since the result code does not tell the end of the data.
TEST(MemoryStreamTest, ShortReadsAnswerOkWithTheCountThatArrived) {
    const char bytes[] = "abcdef";
    auto stream = IPtr<MemoryStream>::adopt(new MemoryStream(bytes, 6));
    char buffer[8] = {};
    int32 got = -1;
    ASSERT_EQ(stream->read(buffer, 4, &got), kResultOk);
    EXPECT_EQ(got, 4);
    ASSERT_EQ(stream->read(buffer, 4, &got), kResultOk);
    EXPECT_EQ(got, 2);
    ASSERT_EQ(stream->read(buffer, 4, &got), kResultOk);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(stream->read(buffer, -1, &got), kInvalidArgument);

    int64 pos = -1;
    // Two back from the end of six bytes is position 4. Five back from there would be -1, before
    // the start, and is refused; so are an unknown seek mode and an offset of 2 to the 40th. The
    // int64 is needed because shifting a plain int that far is undefined.
    EXPECT_EQ(stream->seek(-2, IBStream::kIBSeekEnd, &pos), kResultOk);
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(stream->seek(-5, IBStream::kIBSeekCur, &pos), kInvalidArgument);
    EXPECT_EQ(stream->seek(0, 7, &pos), kInvalidArgument);
    EXPECT_EQ(stream->seek(int64{1} << 40, IBStream::kIBSeekSet, &pos), kInvalidArgument);
    // A write past the end fills the gap with zeros.
    ASSERT_EQ(stream->seek(8, IBStream::kIBSeekSet, &pos), kResultOk);
    char z = 'z';
    ASSERT_EQ(stream->write(&z, 1, &got), kResultOk);
    // The explicit length of 9 keeps the two zeros at positions 6 and 7 in the expected text;
    // without it the string would end at the first zero.
    EXPECT_EQ(std::string(stream->bytes().begin(), stream->bytes().end()),
              std::string("abcdef\0\0z", 9));
    int64 size = 0;
    EXPECT_EQ(stream->getStreamSize(size), kResultOk);
    EXPECT_EQ(size, 9);
    EXPECT_EQ(stream->setStreamSize(3), kResultOk);
    EXPECT_EQ(stream->bytes().size(), 3u);
}

TEST(RecordingComponentHandlerTest, KeepsEveryCallInOrderWithItsThread) {
    auto handler = IPtr<RecordingComponentHandler>::adopt(new RecordingComponentHandler);
    handler->beginEdit(47012000);
    // The edit comes from another thread but is joined at once, so the order of the records is
    // fixed while their thread ids differ.
    std::thread([&] { handler->performEdit(47012000, 0.75); }).join();
    handler->endEdit(47012000);
    handler->restartComponent(kLatencyChanged);
    auto handler2 =
        queryInterface<IComponentHandler2>(static_cast<IComponentHandler*>(handler.get()));
    ASSERT_TRUE(handler2);
    handler2->setDirty(1);

    const auto records = handler->records();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].call, Call::BeginEdit);
    EXPECT_EQ(records[1].call, Call::PerformEdit);
    // The value field depends on the call: the parameter id for an edit, the restart flags for
    // restartComponent, as records[3] shows.
    EXPECT_EQ(records[1].value, 47012000);
    EXPECT_EQ(records[1].normalized, 0.75);
    EXPECT_NE(records[1].thread, std::this_thread::get_id());
    EXPECT_EQ(records[2].thread, std::this_thread::get_id());
    EXPECT_EQ(records[3].value, kLatencyChanged);
    EXPECT_EQ(records[4].call, Call::SetDirty);

    // Built with false, the handler stops answering IComponentHandler2, which lets a test play a
    // host that lacks it.
    auto plain = IPtr<RecordingComponentHandler>::adopt(new RecordingComponentHandler(false));
    EXPECT_FALSE(queryInterface<IComponentHandler2>(static_cast<IComponentHandler*>(plain.get())));
}

TEST(HostParameterChangesTest, QueuesKeepSampleOrderAndFixedRoom) {
    auto changes = IPtr<HostParameterChanges>::adopt(new HostParameterChanges(2, 3));
    int32 index = -1;
    IParamValueQueue* volume = changes->addParameterData(47012000, index);
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(index, 0);
    // Asking again for a known parameter gives back its existing queue. With room for two queues,
    // a third parameter gets null and the count stays at 2, so a caller must check the pointer.
    EXPECT_EQ(changes->addParameterData(47012000, index), volume);
    ASSERT_NE(changes->addParameterData(47013000, index), nullptr);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(changes->addParameterData(37027000, index), nullptr);
    EXPECT_EQ(changes->getParameterCount(), 2);
    EXPECT_EQ(changes->getParameterData(2), nullptr);

    // Points are kept by sample offset, not by arrival. 30 then 10 puts 10 at index 0, a second 30
    // replaces 0.5 with 0.7, and 20 goes between them. The queue is then full with 10, 20 and 30,
    // so 40 is refused.
    EXPECT_EQ(volume->addPoint(30, 0.5, index), kResultTrue);
    EXPECT_EQ(volume->addPoint(10, 0.1, index), kResultTrue);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(volume->addPoint(30, 0.7, index), kResultTrue);
    EXPECT_EQ(volume->addPoint(20, 0.2, index), kResultTrue);
    EXPECT_EQ(volume->addPoint(40, 0.9, index), kResultFalse);
    ASSERT_EQ(volume->getPointCount(), 3);
    int32 offset = -1;
    ParamValue value = -1;
    ASSERT_EQ(volume->getPoint(2, offset, value), kResultTrue);
    EXPECT_EQ(offset, 30);
    EXPECT_EQ(value, 0.7);
    EXPECT_EQ(volume->getPoint(3, offset, value), kInvalidArgument);
    EXPECT_EQ(volume->getPoint(-1, offset, value), kInvalidArgument);

    // The next block starts empty, with the same queues.
    changes->clear();
    EXPECT_EQ(changes->getParameterCount(), 0);
    // The queue object is reused for a different parameter after clear. A pointer kept from the
    // last block may thus name another parameter, so it has to be fetched again for each block.
    EXPECT_EQ(changes->addParameterData(37027000, index), volume);
    EXPECT_EQ(volume->getPointCount(), 0);
    EXPECT_EQ(volume->getParameterId(), 37027000u);
}

TEST(HostEventListTest, EventsKeepTheirOrderWithinTheirRoom) {
    auto list = IPtr<HostEventList>::adopt(new HostEventList(2));
    Event e{};
    e.type = Event::kNoteOnEvent;
    e.noteOn.pitch = 60;
    e.noteOn.velocity = 0.01f;
    EXPECT_EQ(list->addEvent(e), kResultTrue);
    e.type = Event::kNoteOffEvent;
    e.noteOff.pitch = 60;
    // The same variable is overwritten and added again, so the first event can still read back as
    // a note-on only if addEvent stored a copy. The third add meets a list made for two and is
    // refused.
    EXPECT_EQ(list->addEvent(e), kResultTrue);
    EXPECT_EQ(list->addEvent(e), kResultFalse);
    Event out{};
    ASSERT_EQ(list->getEvent(0, out), kResultTrue);
    EXPECT_EQ(out.type, Event::kNoteOnEvent);
    EXPECT_EQ(out.noteOn.velocity, 0.01f);
    EXPECT_EQ(list->getEvent(2, out), kInvalidArgument);
    list->clear();
    EXPECT_EQ(list->getEventCount(), 0);
}

TEST(VstStringTest, TextsConvertAndFieldsCutAtCharacterBoundaries) {
    EXPECT_EQ(utf8ToUtf16("Pan 1"), u"Pan 1");
    // The first character takes two bytes in UTF-8 and one unit in UTF-16; the second takes four
    // bytes and a surrogate pair. The pair must become one four-byte sequence, not two of three
    // bytes.
    EXPECT_EQ(utf16ToUtf8(u"\u00e9\U0001F3B9"), "\xC3\xA9\xF0\x9F\x8E\xB9");
    EXPECT_EQ(utf8ToUtf16("\xC3\xA9\xF0\x9F\x8E\xB9"), u"\u00e9\U0001F3B9");
    // Broken input becomes replacement characters, never a crash or a lost text.
    EXPECT_EQ(utf8ToUtf16("a\xC3"), u"a\uFFFD");
    // An overlong form of zero becomes a single replacement character, so it cannot bring a hidden
    // terminator into the text.
    EXPECT_EQ(utf8ToUtf16("\xC0\x80"), u"\uFFFD");
    // These three bytes encode a surrogate, which UTF-8 does not allow. The whole sequence counts
    // as one error and the x after it survives.
    EXPECT_EQ(utf8ToUtf16("\xED\xA0\x80x"), u"\uFFFDx");
    EXPECT_EQ(utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");

    char field[4];
    copyToField(field, sizeof field, "ab\xC3\xA9");
    // The text needs four bytes and a terminator, but the field has four in all. Cutting after the
    // first byte of the last character would leave broken UTF-8, so the whole character goes.
    EXPECT_EQ(std::string(field), "ab");
    char16 wide[3];
    copyToField(wide, 3, u"a\U0001F3B9");
    // The same rule in UTF-16: the letter and the surrogate pair fill all three units and leave no
    // room for the terminator, so the pair is dropped whole.
    EXPECT_EQ(std::u16string(wide), u"a");
    const char full[4] = {'a', 'b', 'c', 'd'};
    // A field filled to its end has no terminator, so fieldText must stop at the given size.
    EXPECT_EQ(fieldText(full, 4), "abcd");
}

} // namespace
