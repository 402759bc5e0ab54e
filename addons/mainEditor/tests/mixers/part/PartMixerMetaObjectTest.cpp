// What the rest of the add-on sees of the part mixers and strips through Qt's meta-object: they
// are connected by signature text, so each class's own signals and slots must stand in this
// order with these signatures, and a cast by name must reach the form part.
#include "addons/mainEditor/mixers/part/CMixerPartSelect.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "testsupport/QtTestApplication.h"

#include <QFrame>
#include <QMetaMethod>

#include <gtest/gtest.h>

namespace {

// "signal"/"slot", access and signature of each method the class itself declares.
std::vector<std::string> ownMethods(const QMetaObject& meta) {
    std::vector<std::string> methods;
    // methodOffset is the index of the first method the class adds itself; those below it are
    // inherited from QFrame and its bases and are left out.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        // Anything that is not a signal is written as a slot, and protected access is the one kind
        // that gets a mark.
        const char* kind = m.methodType() == QMetaMethod::Signal ? "signal " : "slot ";
        const char* access = m.access() == QMetaMethod::Protected ? "protected " : "";
        methods.push_back(std::string(kind) + access + m.methodSignature().toStdString());
    }
    return methods;
}

// Order matters as much as content, since the vectors are compared element by element. moc numbers
// slots in the order they are declared, so adding, moving or retyping one in a mixer's header must
// be matched here.
const std::vector<std::string> kMixerSlots = {
    "slot setMultiCommon()",
    "slot setPart(int)",
    "slot multiCompareMode(bool)",
    "slot voiceCompareMode(bool)",
    "slot voiceLibraryOpen(int,bool)",
    "slot multiLibraryOpen(bool)",
    "slot stretch(bool)",
    "slot partSelect()",
    "slot updateEditFlag()",
    "slot updateMultiName()",
    "slot updateVoiceEditFlag(int,bool)",
    "slot updateNoteOn(int,bool)",
    "slot setFocusSelect()",
    "slot noteStatusClear(int)",
    "slot protected soloChanged()",
    "slot protected multiComparePartChange()",
};

// One shared list for both classes keeps the two mixers interchangeable for whoever connects to
// them by signature.
TEST(PartMixerMetaObjectTest, TheMixersDeclareTheSameSixteenSlots) {
    EXPECT_EQ(ownMethods(MixerPartS::staticMetaObject), kMixerSlots);
    EXPECT_EQ(ownMethods(MixerPartL::staticMetaObject), kMixerSlots);
}

TEST(PartMixerMetaObjectTest, TheStripsDeclareTheirSignalAndSlots) {
    // moc lists signals ahead of slots. It also gives a slot with a default argument a second
    // entry without that argument, which is the form select(bool) and select() take here. The
    // signatures are in Qt's normalized spelling, without spaces.
    const std::vector<std::string> small = {
        "signal editFlagChanged(int,bool)",
        "slot setPart(int)",
        "slot select(bool)",
        "slot select()",
        "slot stretch(bool)",
        "slot updateEditFlag()",
        "slot updateCategory()",
        "slot updateBank()",
        "slot updateProgramNumber()",
        "slot updateVoiceName()",
        "slot protected soloChanged(bool)",
    };
    EXPECT_EQ(ownMethods(MixerPartSBar::staticMetaObject), small);
    std::vector<std::string> large = small;
    // Index 10 is the place of soloChanged(bool), so updateVoiceType() goes between
    // updateVoiceName() and it. The insert has to be adapted if an entry is added to the small
    // list before that point.
    large.insert(large.begin() + 10, "slot updateVoiceType()");
    large.push_back("slot protected outputSelectChanged(int)");
    EXPECT_EQ(ownMethods(MixerPartLBar::staticMetaObject), large);
}

TEST(PartMixerMetaObjectTest, NamesAndCastsAnswerTheClassThenItsForm) {
    const struct {
        const QMetaObject* meta;
        const char* name;
    } classes[] = {{&MixerPartS::staticMetaObject, "MixerPartS"},
                   {&MixerPartL::staticMetaObject, "MixerPartL"},
                   {&MixerPartSBar::staticMetaObject, "MixerPartSBar"},
                   {&MixerPartLBar::staticMetaObject, "MixerPartLBar"},
                   {&CMixerPartSelect::staticMetaObject, "CMixerPartSelect"}};
    for (const auto& c : classes) {
        EXPECT_STREQ(c.meta->className(), c.name);
        // propertyCount includes inherited properties, so equality with the base class means the
        // class declares none of its own.
        EXPECT_EQ(c.meta->propertyCount(), c.meta->superClass()->propertyCount()) << c.name;
    }
    // The form class must not appear in this chain: as far as the meta-object knows, the direct
    // base is QFrame.
    EXPECT_EQ(MixerPartS::staticMetaObject.superClass(), &QFrame::staticMetaObject);
    EXPECT_EQ(MixerPartLBar::staticMetaObject.superClass(), &QFrame::staticMetaObject);
    // The form part through a cast by name.
    testApplication();
    // Widgets need the application object to exist first. The parent is declared before the strip
    // so that the strip is destroyed first and leaves its parent; the other way round, the parent
    // would try to delete an object on the stack.
    QFrame parent;
    MixerPartSBar strip(&parent, nullptr, 0, 0);
    void* form = strip.qt_metacast("Ui::MixerPartSBar");
    // With several base classes the form part can lie at another address than the strip itself.
    // qt_metacast returns a void pointer that its caller casts straight to the form, so it must
    // already be the adjusted address that static_cast gives.
    EXPECT_EQ(form, static_cast<Ui::MixerPartSBar*>(&strip));
    EXPECT_EQ(strip.qt_metacast("MixerPartSBar"), &strip);
}

} // namespace
