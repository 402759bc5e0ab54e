// A voice dragged from this editor's voice library onto a part strip: the strip draws its drop
// frame and hands the voice to the window; any other drag shows nothing and drops nothing.
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/mixers/part/VoicePayload.h"
#include "addons/mainEditor/tests/support/MixerFixture.h"
#include "widgets/frames/CExpress.h"

#include <QDragEnterEvent>
#include <QMimeData>

#include <cstring>

namespace {

using Call = CommandWindow::Call;

template <class Mixer> class PartStripDropTest : public MixerFixture<Mixer> {
protected:
    // The two strips differ in the width of their voice name area, hence the two frames: 259 for
    // the large one and 94 for the small one, at the same corner.
    static constexpr bool kLarge = std::is_same_v<Mixer, MixerPartL>;
    static constexpr QRect kFrame = kLarge ? QRect(71, 10, 259, 10) : QRect(71, 10, 94, 10);

    // Builds the drag data by hand: 64 zeroed bytes with the editor's id at 0, the folder flag at
    // 8, the count at 16, the bank at 24 and the number at 28, in the machine's own byte order.
    // These offsets must stay in step with the payload the strip reads. The caller owns the
    // result.
    QMimeData* voices(quint64 editor, char folder, qint32 count, qint32 bank, qint32 number) {
        QByteArray bytes(64, '\0');
        std::memcpy(bytes.data(), &editor, 8);
        bytes[8] = folder;
        std::memcpy(bytes.data() + 16, &count, 4);
        std::memcpy(bytes.data() + 24, &bank, 4);
        std::memcpy(bytes.data() + 28, &number, 4);
        auto* data = new QMimeData;
        data->setData(QLatin1String(voice_payload::kVoiceMimeSignature), bytes);
        return data;
    }
    QMimeData* ours(qint32 count, qint32 bank, qint32 number) {
        // The id is that of the fixture's window, and folder 0 marks the data as single voices.
        return voices(voice_payload::editorInstanceId(this->window.get()), 0, count, bank, number);
    }
    // Enters, then drops, at the middle of the strip; whether the enter was accepted.
    bool dragAndDrop(QWidget* strip, QMimeData* data) {
        const QPoint at(150, 14);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(strip, &enter);
        // Read between the two events, since a drop hides the frame again. sendEvent returns after
        // the strip has handled the event, so no waiting is needed.
        enterShowedFrame = dropMark(strip)->isVisible();
        // The drop is sent even if the enter was refused, so the drop handler has to turn the data
        // down by itself.
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(strip, &drop);
        // The events hold just a pointer to the data, so it is freed after both are done. Callers
        // hand over ownership and must not use the data again.
        delete data;
        return enter.isAccepted();
    }
    static QLabel* dropMark(QWidget* strip) {
        // The argument is a plain QWidget, so it must be a strip of this fixture's mixer; the cast
        // is not checked at run time.
        if constexpr (kLarge)
            return static_cast<MixerPartLBar*>(strip)->dropMark();
        else
            return static_cast<MixerPartSBar*>(strip)->dropMark();
    }
    // Holds the result of the latest dragAndDrop and is overwritten by the next.
    bool enterShowedFrame = false;
};

using Mixers = ::testing::Types<MixerPartS, MixerPartL>;
TYPED_TEST_SUITE(PartStripDropTest, Mixers);

TYPED_TEST(PartStripDropTest, OneVoiceOfThisEditorIsFramedAndGivenToTheWindow) {
    this->bindAndShow();
    auto* strip = this->mixer->strip(4);
    QMimeData* data = this->ours(1, 2, 10);
    const QPoint at(150, 14);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(strip, &enter);
    ASSERT_TRUE(enter.isAccepted());
    // Copy and move are both offered, and the strip must settle on copy: the voice stays in the
    // library it came from.
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QLabel* mark = strip->dropMark();
    ASSERT_TRUE(mark->isVisible());
    // The mark covers the whole strip, so a pixel of its picture has the same coordinates as that
    // point of the strip. The checks below rely on this when they use the marker's rectangle
    // directly.
    EXPECT_EQ(mark->geometry(), strip->rect());
    const QImage frame = mark->pixmap().toImage();
    // The outline lies on the edge of the strip's voice-library marker.
    const QRect r = strip->openVoiceLibrary->geometry();
    // The marker is one pixel wider and higher than kFrame, because a one-pixel outline drawn
    // around a rectangle of 94 by 10 covers 95 by 11.
    EXPECT_EQ(r, this->kFrame.adjusted(0, 0, 1, 1));
    for (const QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(),
                           QPoint(r.center().x(), r.top())})
        EXPECT_EQ(frame.pixelColor(p), QColor(51, 254, 255)) << p.x() << "," << p.y();
    // The inside of the frame and the area to its right are fully transparent, so the strip stays
    // readable under the mark.
    EXPECT_EQ(frame.pixelColor(r.center()).alpha(), 0);
    EXPECT_EQ(frame.pixelColor(r.right() + 2, r.top()).alpha(), 0);

    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(strip, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_FALSE(mark->isVisible());
    ASSERT_FALSE(this->window->calls.empty());
    // The arguments are the strip's part index 4, then bank 2 and number 10 from the data.
    EXPECT_EQ(this->window->calls.back(), (Call{"selectVoice", {4, 2, 10}}));
    delete data;
}

TYPED_TEST(PartStripDropTest, OtherDragsShowNoFrameAndDropNothing) {
    this->bindAndShow();
    auto* strip = this->mixer->strip(6);
    const quint64 self = voice_payload::editorInstanceId(this->window.get());
    // Each payload case departs from the accepted one in a single respect, so a failure points at
    // one condition. The index n names it.
    QMimeData* cases[] = {
        this->ours(2, 2, 10),                // two voices
        this->voices(self, 1, 1, 2, 10),     // a whole folder
        this->voices(self + 8, 0, 1, 2, 10), // another editor
        this->ours(1, 16, 10),               // no such bank
        new QMimeData,                       // no voice at all
    };
    int n = 0;
    for (QMimeData* data : cases) {
        // dragAndDrop deletes the data, so the pointers in the array are used up once the loop has
        // passed them.
        EXPECT_FALSE(this->dragAndDrop(strip, data)) << n;
        EXPECT_FALSE(this->enterShowedFrame) << n;
        ++n;
    }
    // Checked once after the loop, so a single voice handed over by any of the cases fails the
    // test.
    EXPECT_TRUE(this->window->calls.empty());
}

// bindAndShow is left out here. The data is one voice of this very editor, so the missing binding
// is what must make the strip refuse it.
TYPED_TEST(PartStripDropTest, AnUnboundStripTakesNoDrop) {
    auto* strip = this->mixer->strip(1);
    EXPECT_FALSE(this->dragAndDrop(strip, this->ours(1, 0, 0)));
    EXPECT_FALSE(this->enterShowedFrame);
    EXPECT_TRUE(this->window->calls.empty());
}

} // namespace
