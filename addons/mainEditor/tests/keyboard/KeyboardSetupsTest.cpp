// The keyboard panel's setup displays: controller sets, quick and audio setups, and the
// audition phrase.
#include "addons/mainEditor/tests/keyboard/KeyboardPanelFixture.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

using namespace EditorValues;

class KeyboardSetups : public KeyboardPanelFixture {
protected:
    QString setLabel(int set) const {
        const std::array<CExpress*, 6> labels = {panel->labelCtrlSet1, panel->labelCtrlSet2,
                                                 panel->labelCtrlSet3, panel->labelCtrlSet4,
                                                 panel->labelCtrlSet5, panel->labelCtrlSet6};
        return labels.at(set)->text();
    }
    static QByteArray setAddress(int set, const char* what) {
        return "00kVoiceCommonParam8/kControllerSet" + QByteArray::number(set + 1) + what;
    }
    // The LED's picture: its top row of pixels, which differs between the two halves.
    QImage led(int set) const {
        const std::array<CExpress*, 6> leds = {panel->ledCtrlSet1, panel->ledCtrlSet2,
                                               panel->ledCtrlSet3, panel->ledCtrlSet4,
                                               panel->ledCtrlSet5, panel->ledCtrlSet6};
        return leds.at(set)->backgroundPixmap().toImage();
    }
    QImage ledHalf(bool lit) const {
        const QPixmap image(QStringLiteral(":/img/lower/kolq_led_key.png"));
        const int half = image.height() / 2;
        return image.copy(0, lit ? half : 0, image.width(), half).toImage();
    }
    // Writes the name of quick setup block as the panel reads it: through a notifier bound to
    // the block.
    void setQuickSetupName(int block, const QString& name) {
        CSimpleNotifier probe;
        probe.setNamedAddress(QStringLiteral("FDkSystemQuickSetup/kName"));
        api->MAPI_assignServerBlock(&probe, block);
        ASSERT_EQ(api->MAPI_setStringParam(probe.element(), probe.param(), probe.channel(), name),
                  S_OK);
        // The name's notifier reports every write.
        api->MAPI_setIndParam(probe.element(), probe.param(), probe.channel(), 0, ~0u,
                              IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
};

// The memory API gives a source as its position among the values the instrument accepts
// (value 3, aftertouch, is position 2; value 8, assign 1, position 7).
TEST_F(KeyboardSetups, EachControllerSetShowsTheShortNameOfItsSource) {
    struct Case {
        int position;
        const char* name;
    };
    for (const Case& c : {Case{1, "MW"}, Case{2, "AT"}, Case{7, "AS1"}, Case{9, "FC2"},
                          Case{11, "AF2"}, Case{0, "PB"}}) {
        panel->ctrlSetSourceChanged(2, c.position);
        EXPECT_EQ(setLabel(2), c.name) << c.position;
    }
    // Through the part's parameter, written at its position.
    set(setAddress(2, "Source").constData(), 0, 2);
    EXPECT_EQ(setLabel(2), "AT");
    // A position past the list clears the label.
    panel->ctrlSetSourceChanged(2, 12);
    EXPECT_EQ(setLabel(2), "");
    // Set numbers outside the six leave everything alone.
    panel->ctrlSetSourceChanged(6, 1);
    panel->ctrlSetDestinationChanged(-1, 1);
}

// A part as first made shows its six sets' sources: MW, MW, MW, AS1, AS2 and AT.
TEST_F(KeyboardSetups, APartsInitialSetsShowTheirSources) {
    panel->setPart(5);
    const char* expected[] = {"MW", "MW", "MW", "AS1", "AS2", "AT"};
    for (int set = 0; set < 6; ++set)
        EXPECT_EQ(setLabel(set), expected[set]) << set;
}

// The labels and LEDs show the part's sets as soon as the panel is bound and whenever the part
// changes, also where a set's source equals the one last shown.
TEST_F(KeyboardSetups, TheSetsOfTheBoundPartAreDrawnOnBindingAndOnEveryPartChange) {
    for (int n = 0; n < 6; ++n) {
        set(setAddress(n, "Source").constData(), 4, 0);
        set(setAddress(n, "Destination").constData(), 4, n % 2);
        set(setAddress(n, "Source").constData(), 7, n == 0 ? 0 : 2);
    }
    panel->setPart(4);
    for (int set = 0; set < 6; ++set) {
        EXPECT_EQ(setLabel(set), "PB") << set;
        EXPECT_EQ(panel->ledLit(set), set % 2 == 1);
        EXPECT_EQ(led(set), ledHalf(set % 2 == 1)) << set;
    }
    panel->setPart(7);
    EXPECT_EQ(setLabel(0), "PB");
    EXPECT_EQ(setLabel(1), "AT");

    Keyboard fresh(nullptr, window.get());
    fresh.initialize(api);
    fresh.setPart(4);
    EXPECT_EQ(fresh.labelCtrlSet1->text(), "PB");
}

TEST_F(KeyboardSetups, TheLedLightsForAnyDestinationAndDarkensForNone) {
    panel->ctrlSetDestinationChanged(1, 5);
    ASSERT_EQ(led(1), ledHalf(true));
    // Another destination does not draw the LED again.
    panel->ledCtrlSet2->setBackgroundPixmap(QPixmap());
    panel->ctrlSetDestinationChanged(1, 7);
    EXPECT_TRUE(led(1).isNull());
    panel->ctrlSetDestinationChanged(1, 0);
    EXPECT_EQ(led(1), ledHalf(false));
    EXPECT_FALSE(panel->ledLit(1));
}

TEST_F(KeyboardSetups, OfflineTheQuickSetupsShowTheirNumbersAndNoSelection) {
    set(kEditorState, kSelectQuickSetup, 0, 2);
    set(kEditorState, kSelectAudioSetup, 0, 3);
    setOnline(kOnlineNone);
    const std::array<COnOffButton*, 3> quick = {panel->btnQuickSetup1, panel->btnQuickSetup2,
                                                panel->btnQuickSetup3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window->infoMessage(quick.at(i)), QStringLiteral("Quick Setup\n  %1").arg(i + 1));
        EXPECT_EQ(quick.at(i)->currentImage(), 0);
        EXPECT_EQ(
            quick.at(i)->combinedImage().toImage(),
            QPixmap(QStringLiteral(":/img/lower/kolq_nsw_quickset_%1.png").arg(i + 1)).toImage());
    }
    EXPECT_EQ(panel->btnAudioSetup3->currentImage(), 0);
    EXPECT_EQ(window->infoMessage(panel->btnAudioSetup1), "hBus Monitor\n  Stand Alone");
    EXPECT_EQ(window->infoMessage(panel->btnAudioSetup3),
              "hBus Monitor\n  With PC (Direct Monitor)\n  *Turn DAW Rec Monitor Off");
    setOnline(kOnlineInStep);
    EXPECT_EQ(panel->btnQuickSetup2->currentImage(), 1);
    EXPECT_EQ(panel->btnQuickSetup1->currentImage(), 0);
    EXPECT_EQ(panel->btnAudioSetup3->currentImage(), 1);
}

TEST_F(KeyboardSetups, OnlineANamedQuickSetupIsDrawnOnTheButtonAndListsItsSettings) {
    setOnline(kOnlineInStep);
    setQuickSetupName(0, QStringLiteral("  Live  "));
    setQuickSetupName(1, QString());
    const QString info = window->infoMessage(panel->btnQuickSetup1);
    const QStringList lines = info.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 7) << info.toStdString();
    EXPECT_EQ(lines.at(0), "Quick Setup");
    EXPECT_EQ(lines.at(1), "  Live");
    for (int k = 2; k < 6; ++k)
        EXPECT_TRUE(lines.at(k).startsWith("  ") && lines.at(k).contains(" : "))
            << lines.at(k).toStdString();
    EXPECT_EQ(lines.at(6), "Refer to \"Hardware Utility\" menu.");

    // The name is drawn dark into the up row and white into the pressed row.
    const QImage image = panel->btnQuickSetup1->combinedImage().toImage();
    const QImage plain =
        QPixmap(QStringLiteral(":/img/lower/kolq_nsw_quickset_plain.png")).toImage();
    ASSERT_EQ(image.size(), plain.size());
    // Each quarter (row up or pressed, column not selected or selected) carries the name in
    // its row's colour, and only there: the text keeps 7 pixels off each quarter's left edge.
    std::array<int, 4> drawn{};
    const int w = image.width() / 2;
    const int h = image.height() / 2;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == plain.pixel(x, y))
                continue;
            const int quarter = (y / h) * 2 + x / w;
            EXPECT_EQ(image.pixelColor(x, y), y < h ? QColor(51, 51, 51) : QColor(255, 255, 255))
                << x << "," << y;
            EXPECT_GE(x % w, 7);
            ++drawn.at(static_cast<std::size_t>(quarter));
        }
    for (int count : drawn)
        EXPECT_GT(count, 0);

    // An empty name keeps the numbered picture and still lists the settings.
    EXPECT_EQ(panel->btnQuickSetup2->combinedImage().toImage(),
              QPixmap(QStringLiteral(":/img/lower/kolq_nsw_quickset_2.png")).toImage());
    EXPECT_TRUE(window->infoMessage(panel->btnQuickSetup2).startsWith("Quick Setup\n  2\n  "));

    // Offline the number comes back; online again, and at a new name, the name is drawn anew.
    setOnline(kOnlineNone);
    EXPECT_EQ(panel->btnQuickSetup1->combinedImage().toImage(),
              QPixmap(QStringLiteral(":/img/lower/kolq_nsw_quickset_1.png")).toImage());
    setOnline(kOnlineInStep);
    EXPECT_EQ(panel->btnQuickSetup1->combinedImage().toImage(), image);
    setQuickSetupName(0, QStringLiteral("Studio"));
    const QImage renamed = panel->btnQuickSetup1->combinedImage().toImage();
    EXPECT_EQ(renamed.size(), plain.size());
    EXPECT_NE(renamed, image);
    EXPECT_NE(renamed, plain);
    setQuickSetupName(0, QStringLiteral("Live"));
    EXPECT_EQ(panel->btnQuickSetup1->combinedImage().toImage(), image); // drawn on a clean plain
}

// A name reads on the button whether it fits or is shortened: each quarter's lettering lies
// wholly on the button's face (the commonest colour of that quarter of the plain picture), its
// shortening mark included, and stands out of it as small text must (4.5:1).
TEST_F(KeyboardSetups, AQuickSetupNameIsLetteredWhollyOnTheButtonsFaceAndReads) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double s) {
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const QImage plain =
        QPixmap(QStringLiteral(":/img/lower/kolq_nsw_quickset_plain.png")).toImage();
    const int w = plain.width() / 2;
    const int h = plain.height() / 2;
    setOnline(kOnlineInStep);
    for (const char* name : {"Live", "MWMWMWMW"}) {
        setQuickSetupName(0, QLatin1String(name));
        const QImage image = panel->btnQuickSetup1->combinedImage().toImage();
        ASSERT_EQ(image.size(), plain.size());
        for (int quarter = 0; quarter < 4; ++quarter) {
            const QRect cell((quarter % 2) * w, (quarter / 2) * h, w, h);
            std::map<QRgb, int> colours;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    ++colours[plain.pixel(x, y)];
            const QRgb face =
                std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
                    return a.second < b.second;
                })->first;
            int ink = 0;
            int right = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) == plain.pixel(x, y) || !cell.contains(x, y))
                        continue;
                    ++ink;
                    right = std::max(right, x - cell.left());
                    EXPECT_EQ(QColor::fromRgba(plain.pixel(x, y)), QColor::fromRgba(face))
                        << name << ": lettering off the face at " << x << "," << y;
                    const double a = luminance(image.pixelColor(x, y)) + 0.05;
                    const double b = luminance(QColor::fromRgba(face)) + 0.05;
                    EXPECT_GE(std::max(a, b) / std::min(a, b), 4.5)
                        << name << " at " << x << "," << y;
                }
            EXPECT_GT(ink, 0) << name << ", quarter " << quarter;
            // A name wider than the area (the instrument's names hold eight characters) ends in
            // the shortening mark: the lettering's last five columns are its dots, on one row.
            if (QLatin1String(name) == QLatin1String("MWMWMWMW")) {
                std::set<int> rows;
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    for (int x = cell.left() + right - 4; x <= cell.left() + right; ++x)
                        if (image.pixel(x, y) != plain.pixel(x, y))
                            rows.insert(y);
                EXPECT_EQ(rows.size(), 1u) << "quarter " << quarter;
            }
        }
    }
}

TEST_F(KeyboardSetups, AnAudioSetupClickSendsOneRequestOnlyWhileOnline) {
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    for (const auto& [state, sent] : {std::pair{kOnlineInStep, true}, {kOnlineNone, false}}) {
        setOnline(state);
        api->written.clear();
        QTest::mouseClick(panel->btnAudioSetup2, Qt::LeftButton);
        std::vector<Bytes> requests;
        for (const Bytes& message : api->written)
            if (!message.empty() && message[0] == 0xF0)
                requests.push_back(message);
        ASSERT_EQ(requests.size(), sent ? 1u : 0u) << state;
        if (!sent)
            continue;
        const Bytes& request = requests.front();
        ASSERT_GE(request.size(), 5u);
        const Bytes tail(request.end() - 5, request.end());
        EXPECT_EQ(tail, (Bytes{0x70, 0x02, 0x01, 0x01, 0xF7}));
    }
}

TEST_F(KeyboardSetups, TheAuditionPhraseShowsCategoryNumberAndName) {
    set("00kVoiceAuditionParam16/kPhraseNumber", 0, 7);
    QString entry;
    ASSERT_EQ(api->MAPI_getPhraseName(7, &entry), S_OK);
    const QStringList parts = entry.split(QLatin1Char(':'));
    ASSERT_EQ(parts.size(), 2);
    QString category;
    api->MAPI_getPhraseCategoryName(parts.at(0).toUInt(), &category);
    EXPECT_EQ(panel->labelPhraseNumber->text(), "007");
    EXPECT_EQ(panel->labelPhraseCategory->text(), category);
    EXPECT_EQ(panel->labelPhraseName->text(), parts.at(1));
    EXPECT_EQ(window->infoMessage(panel->labelPhraseLibrary),
              "Audition Phrase\n  " + category + "\n  007\n  " + parts.at(1));
    // A number the memory API refuses shows no category and no name.
    panel->updateAuditionPhrase(999);
    EXPECT_EQ(panel->labelPhraseCategory->text(), "--");
    EXPECT_EQ(panel->labelPhraseName->text(), "");
}

} // namespace
