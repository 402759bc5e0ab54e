#include "memapi/CProxyNotifier.h"
#include "memapi/CSimpleNotifierRange.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "memapi/CValueRangeProxy.h"
#include "memapi/TParamInfo.h"
#include "modelservice/tests/support/ServedModelFixture.h"

#include <QBuffer>
#include <QDataStream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

// The owner of notifiers: records what its slots are told.
class NotifierOwner : public QObject {
    Q_OBJECT

public:
    std::vector<int> values;
    std::vector<CSimpleNotifier*> senders;

public slots:
    void onValue(int value) { values.push_back(value); }
    void onValueFrom(int value, CSimpleNotifier* notifier) {
        values.push_back(value);
        senders.push_back(notifier);
    }
};

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Words;

class SimpleNotifierTest : public ServedModelFixture {
protected:
    CSimpleNotifier* volume(int channel, const char* slot = SLOT(onValue(int))) {
        return CSimpleNotifier::Create(*api, &owner, QStringLiteral("FEkMultiPartParam8/kVolume"),
                                       channel, slot);
    }

    NotifierOwner owner;
};

TEST_F(SimpleNotifierTest, CreateConnectsTheSignalTheSlotAsksFor) {
    int user = 0;
    CSimpleNotifier* plain = volume(2);
    CSimpleNotifier* withSender =
        CSimpleNotifier::Create(*api, &owner, QStringLiteral("FEkMultiPartParam8/kPan"), 2,
                                SLOT(onValueFrom(int, CSimpleNotifier*)), nullptr, &user);
    EXPECT_EQ(plain->parent(), &owner);
    EXPECT_EQ(withSender->userData(), &user);
    EXPECT_EQ(withSender->metaObject()->className(), QByteArray("CSimpleNotifier"));
    EXPECT_EQ(withSender->qt_metacast("TMemProxy"),
              static_cast<TMemProxy_vst_rack_qx*>(withSender));

    // Binding showed the current values, each once, through the slot it asked for.
    EXPECT_THAT(owner.values, ElementsAre(modelValue(2, kVolume), modelValue(2, kPan)));
    EXPECT_THAT(owner.senders, ElementsAre(withSender));
}

TEST_F(SimpleNotifierTest, FollowsItsParameterAndWritesOnlyWhatItIsGiven) {
    CSimpleNotifier* notifier = volume(4);
    owner.values.clear();
    part(4).set(50, kVolume, false);
    part(4).set(50, kVolume, false); // no change, no update
    part(5).set(51, kVolume, false);
    EXPECT_THAT(owner.values, ElementsAre(50));
    EXPECT_EQ(notifier->getValue(), 50);

    notifier->setValue(60); // the owner's own change is written
    EXPECT_EQ(modelValue(4, kVolume), 60);
    EXPECT_THAT(owner.values, ElementsAre(50, 60));
    notifier->setAlwaysUpdate(true);
    notifier->process(nullptr, TMemProxy_vst_rack_qx::kChanged, 0);
    EXPECT_THAT(owner.values, ElementsAre(50, 60, 60));
}

TEST_F(SimpleNotifierTest, TheFirstValueAlwaysCounts) {
    CSimpleNotifier notifier(&owner, "unbound");
    QObject::connect(&notifier, &CSimpleNotifier::valueChanged, &owner, &NotifierOwner::onValue);
    QObject::connect(&notifier, &CSimpleNotifier::valueChangedObj, &owner,
                     &NotifierOwner::onValueFrom);
    EXPECT_EQ(notifier.getValue(), CSimpleNotifier::kNoValue);
    notifier.setValue(0);
    notifier.setValue(0);
    EXPECT_THAT(owner.values, ElementsAre(0, 0));
    EXPECT_THAT(owner.senders, ElementsAre(&notifier));
}

TEST_F(SimpleNotifierTest, WithoutAChannelTheAddressWaitsForTheOwnersBinding) {
    CSimpleNotifier* notifier = volume(-1);
    EXPECT_EQ(notifier->namedAddress(), QStringLiteral("FEkMultiPartParam8/kVolume"));
    EXPECT_FALSE(notifier->connected);
    EXPECT_EQ(notifier->parsedAddress.count, 0);
    part(1).set(11, kVolume, false);
    EXPECT_THAT(owner.values, IsEmpty());

    api->MAPI_assignServer(&owner, 1);
    EXPECT_TRUE(notifier->connected);
    EXPECT_THAT(owner.values, ElementsAre(11));
}

TEST_F(SimpleNotifierTest, WithoutAReceiverNothingIsSetUp) {
    CSimpleNotifier* orphan = CSimpleNotifier::Create(
        *api, nullptr, QStringLiteral("FEkMultiPartParam8/kVolume"), 1, SLOT(onValue(int)));
    EXPECT_EQ(orphan->parent(), nullptr);
    EXPECT_TRUE(orphan->namedAddress().isEmpty());
    EXPECT_FALSE(orphan->connected);
    delete orphan;
}

TEST_F(SimpleNotifierTest, AResetWritesTheDefaultAndAPasteOfAnotherElementIsIgnored) {
    CSimpleNotifier* notifier = volume(3);
    part(3).set(20, kVolume, false);
    owner.values.clear();
    notifier->reset2defaults(0);
    EXPECT_EQ(modelValue(3, kVolume), 100);
    EXPECT_THAT(owner.values, ElementsAre(100));

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    notifier->copyParameters(out, 0);
    TParamInfo record;
    record.element = kMultiPart;
    record.channel = 3;
    record.param = kVolume;
    record.data = 5;
    TParamInfoWriter(record, &out);
    QDataStream in(bytes);
    EXPECT_EQ(TParamInfoReader(&in).value, 100u); // the copy is the current value
    notifier->pasteParameters(in, 0);
    EXPECT_EQ(modelValue(3, kVolume), 100); // elements are never identical here
}

TEST_F(SimpleNotifierTest, AChangeOffTheQtThreadIsShownOnIt) {
    volume(8);
    owner.values.clear();
    std::thread model([this] { part(8).set(88, kVolume, false); });
    model.join();
    ASSERT_TRUE(runEventsUntil([&] { return !owner.values.empty(); }));
    EXPECT_THAT(owner.values, ElementsAre(88));
}

TEST_F(SimpleNotifierTest, ARangeProxyKeepsItsValueInItsRange) {
    auto* range = new CValueRangeProxy(&owner, "detune");
    CSimpleNotifier::Create(*api, &owner, QStringLiteral("FEkMultiPartParam8/kDetune"), 2,
                            SLOT(onValue(int)), range);
    EXPECT_EQ(range->minimum(), 0);
    EXPECT_EQ(range->maximum(), 255); // the parameter's own
    range->setRange(0, 128);
    EXPECT_EQ(range->maximum(), 127);

    owner.values.clear();
    part(2).set(200, kDetune, false);
    EXPECT_THAT(owner.values, ElementsAre(127));
    EXPECT_EQ(modelValue(2, kDetune), 200); // shown clipped, never written back
    range->incValue();
    EXPECT_THAT(owner.values, ElementsAre(127));
    range->decValue();
    EXPECT_EQ(modelValue(2, kDetune), 199);

    range->disableActiveMode();
    range->setValue(5);
    EXPECT_EQ(modelValue(2, kDetune), 199);
    EXPECT_EQ(range->getValue(), 5);
    EXPECT_EQ(range->qt_metacast("CSimpleNotifier"), static_cast<CSimpleNotifier*>(range));
}

TEST_F(SimpleNotifierTest, ARangeNotifierFollowsItsRunOfChannels) {
    auto* notifier = new CProxyNotifier(&owner, "run", 3);
    notifier->setAlwaysUpdate(true);
    CSimpleNotifier::Create(*api, &owner, QStringLiteral("FEkMultiPartParam8/kVolume"), 4,
                            SLOT(onValue(int)), notifier);
    owner.values.clear();
    for (int p : {3, 4, 5, 6, 7})
        part(p).set(static_cast<unsigned char>(40 + p), kVolume, false);
    EXPECT_EQ(owner.values.size(), 3u); // channels 4, 5 and 6
    EXPECT_THAT(owner.values, ::testing::Each(44));

    notifier->disconnectMemAPI();
    part(5).set(1, kVolume, false);
    EXPECT_EQ(owner.values.size(), 3u);
    EXPECT_NE(notifier->qt_metacast("CSimpleNotifierRange"), nullptr);
}

} // namespace

#include "SimpleNotifierTest.moc"
