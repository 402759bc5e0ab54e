// Copy and Paste of a whole part on the mixer, in the real editor host.
#include "addons/mainEditor/shell/MainEditorCopyPaste.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/maps/EditorValues.h"
#include "memapi/TParamInfo.h"

#include <QBuffer>
#include <QClipboard>
#include <QDataStream>
#include <QLabel>
#include <QMimeData>
#include <QTimer>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

using W = MainEditorIEditorExtensions_vst_rack_qx;
// Element number for the indexed parameter calls. With it the channel argument picks the part,
// counted from zero, so part 2 is channel 1.
constexpr short kMultiPart = 47;

class MainEditorPartCopy : public FullMenuHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        // The clipboard outlives a single test. A part left there by an earlier one would make the
        // checks for an empty clipboard, or for a paste that is not offered, fail.
        QGuiApplication::clipboard()->clear();
    }
    // Byte images that together stand for one part. The defaulted comparison covers all four, so a
    // single expectation shows whether any of them changed.
    struct Images {
        QByteArray multi, arpeggio, flags, voice;
        bool operator==(const Images&) const = default;
    };
    Images imagesOf(int part) const {
        Images images;
        api->MAPI_getMultiPartParam(images.multi, part);
        api->MAPI_getArpeggioPartParam(images.arpeggio, part);
        api->MAPI_getArpeggioPartFlag(images.flags, part);
        api->MAPI_getVoiceParam(images.voice, part);
        return images;
    }
    int value(short element, short param, int channel) const {
        return api->MAPI_getIndParam(element, param, static_cast<short>(channel), false, nullptr);
    }
    void write(short element, short param, int channel, int v) {
        api->MAPI_setIndParam(element, param, static_cast<short>(channel), v, ~0u,
                              IMemAPI::kPostNotify);
    }
    // One undo step, so that a refused paste can be seen to keep it.
    void pushUndoStep() {
        // The record is streamed in and the buffer closed before it is pushed; the fixture keeps
        // no pointer to it afterwards.
        auto* buffer = new QBuffer;
        buffer->open(QIODevice::WriteOnly);
        QDataStream stream(buffer);
        TParamInfo record;
        record.element = kMultiPart;
        record.param = 22;
        TParamInfoWriter(record, &stream);
        buffer->close();
        api->MAPI_pushUndoObject(buffer);
    }
    // Empty both when the clipboard holds nothing and when it holds only other formats, so callers
    // need just one test for "no part".
    QByteArray clipboardPart() const {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data ? data->data(QString::fromLatin1(kPartClipboardFormat)) : QByteArray();
    }

    W* window = nullptr;
};

TEST_F(MainEditorPartCopy, APartCopiedIntoAnotherTakesItsImagesAndCannotBeUndone) {
    // Part 2 differs from part 9 in its portamento time and part mode.
    write(kMultiPart, 22, 1, 77);
    write(kMultiPart, 3, 1, 1);
    window->selectMultiPart(1);
    const Images source = imagesOf(1);
    window->doCopy();
    ASSERT_FALSE(clipboardPart().isEmpty());
    const QLabel* frame = window->flashFrame();
    EXPECT_TRUE(frame->isVisible());
    // The frame follows the part's row: rows are 27 pixels apart from y 96, so part index 1 gives
    // y 123 and index 8, after the paste, y 312.
    EXPECT_EQ(frame->geometry(), QRect(2, 96 + 27 * 1, 801, 22));

    window->selectMultiPart(8);
    // Set to 1 first, so that the 0 expected after the paste cannot be the value the part already
    // had.
    write(215, 4, 8, 1);
    pushUndoStep();
    window->doPaste();
    EXPECT_EQ(frame->geometry(), QRect(2, 96 + 27 * 8, 801, 22));
    const QImage picture = frame->pixmap().toImage();
    // The two corner pixels lie on the coloured outline. The one in the middle is fully
    // transparent, so the mixer row stays visible through the frame.
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(51, 254, 255));
    EXPECT_EQ(picture.pixelColor(799, 20), QColor(51, 254, 255));
    EXPECT_EQ(picture.pixelColor(400, 10).alpha(), 0);
    ASSERT_NE(window->flashFrameTimer(), nullptr);
    EXPECT_TRUE(window->flashFrameTimer()->isActive());
    EXPECT_EQ(window->flashFrameTimer()->interval(), 500);

    // The part's images as the memory API keeps them after it wrote the copied ones itself:
    // it keeps a few bytes of its own per part.
    const Images pasted = imagesOf(8);
    // Writing the source images straight to the same part gives the reference for the paste.
    // Comparing all four with part 2 directly would trip over the bytes kept per part; only the
    // arpeggio image and flags are expected to match the source exactly.
    api->MAPI_setMultiPartParam(source.multi, 8);
    api->MAPI_setArpeggioPartParam(source.arpeggio, 8);
    api->MAPI_setArpeggioPartFlag(source.flags, 8);
    api->MAPI_setVoiceParam(source.voice, 8);
    EXPECT_EQ(pasted, imagesOf(8));
    EXPECT_EQ(pasted.arpeggio, source.arpeggio);
    EXPECT_EQ(pasted.flags, source.flags);
    EXPECT_EQ(value(kMultiPart, 22, 8), 77);
    EXPECT_EQ(value(215, 4, 8), 0);
    // The step pushed before the paste must be gone: a pasted part drops the undo history instead
    // of adding to it.
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
    // The pasted part goes to the instrument as one bulk under the please-wait overlay.
    ASSERT_TRUE(runEventsUntil([&] { return !window->overlayOn(BlockingOverlay::PleaseWait); }));
    window->updateMenuEnable(true);
    EXPECT_FALSE(menu(QStringLiteral("&Edit"))->actions().at(0)->isEnabled());
}

TEST_F(MainEditorPartCopy, ForeignOrMalformedPartsAreRefusedWhole) {
    window->selectMultiPart(1);
    window->doCopy();
    const std::optional<PartPayload> copied = PartPayload::decode(clipboardPart());
    // The helpers below dereference the decoded part, so the test has to stop here if decoding
    // gave nothing.
    ASSERT_TRUE(copied.has_value());
    window->selectMultiPart(8);
    const Images before = imagesOf(8);
    // An accepted paste would drop this step, so its survival shows a refusal even if the two
    // parts happened to hold equal images.
    pushUndoStep();
    // Works on a copy of the good payload, so each case has one defect only: here a single zero
    // byte too many in the chosen field.
    auto wrongSize = [&](PartPayload::Field field) {
        PartPayload payload = *copied;
        payload.fields[field].append('\0');
        return payload.encode();
    };
    // With "7x" a lenient parser could stop at the letter and accept 7; the whole text has to be a
    // number.
    auto number = [&](const QByteArray& text) {
        PartPayload payload = *copied;
        payload.fields[PartPayload::PortamentoTime] = text;
        return payload.encode();
    };
    const QByteArray whole = copied->encode();
    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"cut short", whole.left(whole.size() - 3)},
        {"a multi-part image of another size", wrongSize(PartPayload::MultiPart)},
        {"an arpeggio image of another size", wrongSize(PartPayload::ArpeggioPart)},
        {"a voice image of another size", wrongSize(PartPayload::Voice)},
        {"a portamento time that is no number", number("7x")},
    };
    // Nothing is restored between rounds. The images and the undo step taken above hold for every
    // case only because each paste is refused.
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        // The clipboard takes ownership of the data, so each round allocates its own and does not
        // delete it.
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(kPartClipboardFormat), bad.data);
        QGuiApplication::clipboard()->setMimeData(data);
        // Copying showed the frame, so it is hidden first; if it is visible afterwards, the paste
        // itself flashed it.
        const_cast<QLabel*>(window->flashFrame())->hide();
        window->doPaste();
        EXPECT_FALSE(window->flashFrame()->isVisible());
        EXPECT_EQ(imagesOf(8), before);
        EXPECT_EQ(api->MAPI_canUndoRedo(true), S_OK);
    }
}

TEST_F(MainEditorPartCopy, CopyAndPasteDoNothingWithoutAPartOnTheMixer) {
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"the multi common", [this] { window->selectMultiCommon(); }},
        {"the audio-input tab", [this] { window->selectADhBusTab(); }},
        {"voice mode",
         [this] {
             setEditorValue(EditorValues::kEditorState, EditorValues::kMode, 0);
             // Pending events run here so that the window has followed the mode change before the
             // copy is tried.
             QCoreApplication::processEvents();
         }},
    };
    for (const auto& state : cases) {
        SCOPED_TRACE(state.what);
        // Each round starts again from a selected part on the part tab, so what arrange changes is
        // the only reason for the copy to be refused.
        setEditorValue(EditorValues::kEditorState, EditorValues::kMode, 5);
        window->selectPartTab();
        window->selectMultiPart(1);
        QGuiApplication::clipboard()->clear();
        state.arrange();
        // Set after arrange, so that the mixer counts as the last area whatever arrange did, and
        // the refusal comes from the selection or mode.
        window->lastArea = W::AreaMixer;
        window->doCopy();
        EXPECT_TRUE(clipboardPart().isEmpty());
        EXPECT_FALSE(window->canCopy());
        EXPECT_FALSE(window->canPaste());
    }
}

TEST_F(MainEditorPartCopy, TheContextMenuRecordsTheMixerUnderThePoint) {
    window->selectMultiPart(1);
    // Starting from no area makes it visible which of the two queries records one: the point over
    // the keys must leave it alone.
    window->lastArea = W::AreaNone;
    const QWidget* keys = window->keyboardPanel();
    const QPoint overKeys = keys->mapToGlobal(keys->rect().center());
    EXPECT_FALSE(window->canCopy(overKeys));
    EXPECT_EQ(window->lastArea, W::AreaNone);
    const QWidget* mixer = window->largePartMixer();
    ASSERT_TRUE(mixer->isVisible());
    const QPoint overMixer = mixer->mapToGlobal(mixer->rect().center());
    // Asking with a point is more than a query: over the mixer it also stores that area in
    // lastArea.
    EXPECT_TRUE(window->canCopy(overMixer));
    EXPECT_EQ(window->lastArea, W::AreaMixer);
    // Paste over the mixer needs a part on the clipboard.
    EXPECT_FALSE(window->canPaste(overMixer));
    // No point is passed here, so the copy relies on the area just recorded and on the part
    // selected at the start. The same point then allows a paste, with only the clipboard changed.
    window->doCopy();
    EXPECT_TRUE(window->canPaste(overMixer));
}

} // namespace
