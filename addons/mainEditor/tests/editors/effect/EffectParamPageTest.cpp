// The effect parameter pages on the real effect blocks of the served parameter model: the
// sixteen cells named and hidden per effect type, their pop-up text, an edit reaching the
// instrument, and the add-on table each page fills.
#include "addons/mainEditor/editors/effect/EffectParamPages.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "utilities/fonts/ProductFonts.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CTextSlider.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

template <class Page> class EffectParamPageTestOf : public ::testing::Test {
protected:
    EffectParamPageTestOf() {
        host.resize(503, 194);
        host.show();
        page->initialize(api);
    }
    ~EffectParamPageTestOf() override { page.reset(); }

    // Sets the block's effect type, as the instrument or another editor does.
    void setType(int type) {
        CVPopup* popup = page->effectType;
        api->MAPI_setIndParam(popup->element(), popup->param(), popup->channel(), type,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    // The cells the page shows, 1-based.
    std::vector<int> shownCells() const {
        std::vector<int> shown;
        for (int i = 0; i < Ui::EffectParamSuperClass::kCells; ++i)
            if (!page->effectDialParam[i]->isHidden())
                shown.push_back(i + 1);
        return shown;
    }

    EditorSession session;
    console_test::RecordingMemAPI* api = session.api;
    QWidget host;
    std::unique_ptr<Page> page = std::make_unique<Page>(&host);
};

using ChorusPageTest = EffectParamPageTestOf<EffectParamChorus>;

TEST_F(ChorusPageTest, TheCellsFormAGridOfFourAndTheBlockIsBound) {
    const struct {
        int cell;
        QPoint origin;
    } cases[] = {{1, {0, 0}}, {4, {282, 0}}, {5, {0, 47}}, {11, {188, 94}}, {16, {282, 141}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const int i = c.cell - 1;
        // The titles start two pixels into their cells so that the fourth column's lies
        // inside the 375-pixel panel.
        EXPECT_EQ(page->effectTitleParam[i]->geometry(),
                  QRect(c.origin + QPoint(2, 3), QSize(90, 8)));
        EXPECT_EQ(static_cast<QWidget*>(page->effectDialParam[i])->geometry(),
                  QRect(c.origin + QPoint(1, 13), QSize(23, 23)));
        EXPECT_EQ(page->effectTextParam[i]->geometry(),
                  QRect(c.origin + QPoint(24, 14), QSize(66, 10)));
        EXPECT_EQ(page->effectDialParam[i]->namedAddress(),
                  QStringLiteral("00kMultiChorusParam16/kParameter%1").arg(c.cell));
        EXPECT_TRUE(page->effectDialParam[i]->memAPIReady());
    }
    // The panel lies over the whole add-on area, a child of the page itself, and every cell
    // it shows is the control under the pointer there.
    EXPECT_EQ(page->effectParamBackground->parentWidget(), page.get());
    EXPECT_EQ(page->effectParamBackground->geometry(), QRect(128, 13, 375, 180));
    for (int i = 0; i < Ui::EffectParamSuperClass::kCells; ++i) {
        QWidget* dial = page->effectDialParam[i];
        QWidget* text = page->effectTextParam[i];
        SCOPED_TRACE(i + 1);
        for (QWidget* control : {dial, text}) {
            const QWidget* under =
                page->childAt(control->mapTo(page.get(), control->rect().center()));
            EXPECT_EQ(under, control->isHidden() ? page->effectParamBackground : control);
        }
    }
    EXPECT_EQ(page->effectType->namedAddress(), QStringLiteral("00kMultiChorusParam16/kTypeIndex"));
}

TEST_F(ChorusPageTest, APopupShowsTheNumberWithoutItsUnit) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {{"12.5ms", "12.5"}, {"2.5kHz", "2.5k"}, {"-6dB", "-6"}, {"90deg", "90"},
                 {"+3dB", "+3"},     {"Sine", "Sine"},   {"dB", "dB"},   {"L63", "L63"}};
    CPopupDial* dial = page->effectDialParam[2];
    for (const auto& c : cases) {
        dial->setPopupLabelText(QLatin1String(c.text));
        EXPECT_EQ(dial->labelText(), QLatin1String(c.shown)) << c.text;
    }
}

TEST_F(ChorusPageTest, ATypeShowsTheCellsItUsesAndHidesTheOthersNameless) {
    const struct {
        int type;
        std::vector<int> cells;
        const char* firstName;
    } cases[] = {
        {16, {1, 2, 3, 4, 5, 6}, "Speed"},
        // After type 16 the sixth cell loses its name "Spread".
        {7, {1, 2, 3, 4, 5, 13, 14, 15, 16}, "Delay Time"},
        {0, {}, nullptr},
        {19, {1, 2, 3, 4, 5, 6, 7}, "Speed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        setType(c.type);
        page->typeChange();
        EXPECT_EQ(shownCells(), c.cells);
        for (int i = 0; i < Ui::EffectParamSuperClass::kCells; ++i) {
            const bool shown = !page->effectDialParam[i]->isHidden();
            EXPECT_EQ(page->effectTextParam[i]->isHidden(), !shown) << i + 1;
            EXPECT_EQ(page->effectTitleParam[i]->text().isEmpty(), !shown) << i + 1;
        }
        if (c.firstName) {
            EXPECT_EQ(page->effectTitleParam[0]->text(), QLatin1String(c.firstName));
        }
    }
}

TEST_F(ChorusPageTest, ADialTurnOnCellThreeReachesTheInstrumentAsThatParameter) {
    setType(5);
    page->typeChange();
    CPopupDial* dial = page->effectDialParam[2];
    ASSERT_FALSE(dial->isHidden());
    const int before = dial->value();
    api->written.clear();
    dial->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const int after =
        api->MAPI_getIndParam(dial->element(), dial->param(), dial->channel(), false, nullptr);
    EXPECT_NE(after, before);
    ASSERT_FALSE(api->written.empty());
    EXPECT_EQ(api->lastSentValue(), after);
    // The other cells' parameters are untouched.
    const CPopupDial* neighbour = page->effectDialParam[3];
    EXPECT_EQ(api->MAPI_getIndParam(neighbour->element(), neighbour->param(), neighbour->channel(),
                                    false, nullptr),
              neighbour->value());
}

using ReverbPageTest = EffectParamPageTestOf<EffectParamReverb>;

// The picture a label draws of its text.
QImage drawn(CExpress* label) {
    QImage image(label->geometry().size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    label->draw(&painter);
    return image;
}

// Every reverb type's cells show their parameters' names whole ("Feedback High Damp" is the
// longest), drawn as they are with no shortening.
TEST_F(ReverbPageTest, EveryTypesCellsShowTheirNamesWhole) {
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    int titles = 0;
    for (int type = 0; type < 10; ++type) {
        setType(type);
        page->typeChange();
        for (int i = 0; i < Ui::EffectParamSuperClass::kCells; ++i) {
            CExpress* title = page->effectTitleParam[i];
            if (title->text().isEmpty())
                continue;
            ++titles;
            const QImage shortened = drawn(title);
            title->setTrim(false);
            EXPECT_EQ(shortened, drawn(title)) << type << " " << title->text().toStdString();
            title->setTrim(true);
        }
    }
    EXPECT_GT(titles, 0);
}

TEST(EffectAddOnTable, TheWrittenIdentifierIsAnnouncedWithItsFirstGroupsByteSwapped) {
    EXPECT_EQ(
        effect_addons::announcedIdentifier("DD72F66F-B160-8C4C-90DB-BB79C1A33738").toRfc4122(),
        QByteArray::fromHex("6FF672DD60B14C8C90DBBB79C1A33738"));
}

// Each page lists, for its types, the add-on the host is asked for and the sub-id.
TEST(EffectParamPages, EachPageListsTheAddOnsOfItsBlock) {
    EditorSession session;
    QWidget host;
    EffectParamPartInsertion insertion(&host);
    EffectParamChorus chorus(&host);
    EffectParamReverb reverb(&host);
    EffectParamMaster master(&host);
    EffectParamADInsertion audioInput(&host);
    const char* const flanger = "76D74206-2EAA-3A4A-95D3-9F619A81186E";
    const char* const compressor = "3BC41A57-E4F1-3F48-B516-3DBB619A467F";
    const struct {
        EffectParamSuperClass* page;
        int type;
        const char* identifier; // null: the parameter cells
        int subId;
    } cases[] = {
        {&insertion, 17, flanger, 1},
        {&insertion, 36, "DD72F66F-B160-8C4C-90DB-BB79C1A33738", 1},
        {&insertion, 48, "6E42F66C-074B-3C45-AF0D-F36444049E2F", 1},
        {&insertion, 16, nullptr, 0},
        {&audioInput, 17, flanger, 3},
        {&audioInput, 32, compressor, 2},
        {&chorus, 16, flanger, 2},
        {&chorus, 20, "7B3777D5-0330-BB49-B0EC-5C01694FBDA7", 2},
        {&chorus, 17, nullptr, 0},
        {&master, 2, compressor, 3},
        {&master, 1, nullptr, 0},
        {&reverb, 1, "3F80C4B0-D3A6-0345-B7ED-5EA18B21EA4A", 1},
        {&reverb, 4, "72E76DFE-6C98-8141-AEC5-9773AA39EA08", 1},
        {&reverb, 2, nullptr, 0},
        {&reverb, 3, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page->metaObject()->className() + std::string(" ") + std::to_string(c.type));
        const QPair<QUuid, int> entry = c.page->addOnFor(c.type);
        if (!c.identifier) {
            EXPECT_TRUE(entry.first.isNull());
            continue;
        }
        EXPECT_EQ(entry.first, effect_addons::announcedIdentifier(c.identifier));
        EXPECT_EQ(entry.second, c.subId);
    }
    // The first entry for a type wins.
    reverb.appendAddOn(1, QUuid::createUuid(), 7);
    EXPECT_EQ(reverb.addOnFor(1).second, 1);
    EXPECT_EQ(reverb.addOnFor(1).first,
              effect_addons::announcedIdentifier("3F80C4B0-D3A6-0345-B7ED-5EA18B21EA4A"));
}

} // namespace

namespace {

// The pixels of a shown picture or of an image resource, in one format.
QImage pixels(const QPixmap& shown) {
    return shown.toImage().convertToFormat(QImage::Format_ARGB32);
}
QImage pixels(const char* resource) {
    return QImage(QLatin1String(resource)).convertToFormat(QImage::Format_ARGB32);
}

using InsertionPageTest = EffectParamPageTestOf<EffectParamPartInsertion>;

TEST_F(InsertionPageTest, TheHeaderFollowsTheInsertionSlotAndTheBindingFollowsThePart) {
    const QImage headerA = pixels(":/img/editor/kolq_bar_efc_ins_a.png");
    const QImage headerB = pixels(":/img/editor/kolq_bar_efc_ins_b.png");
    ASSERT_NE(headerA, headerB);
    const auto header = [&] { return pixels(page->effectTitleLabel->backgroundPixmap()); };
    page->setPartBlock(3, 1);
    EXPECT_EQ(header(), headerB);
    const short boundChannel = page->effectDialParam[0]->channel();
    // A part change alone re-binds and keeps the slot's header.
    page->setPartBlock(5, 1);
    EXPECT_EQ(header(), headerB);
    EXPECT_NE(page->effectDialParam[0]->channel(), boundChannel);
    page->setPartBlock(5, 0);
    EXPECT_EQ(header(), headerA);
    // A slot outside A and B leaves the header as it is.
    page->setPartBlock(5, 7);
    EXPECT_EQ(header(), headerA);
}

// Every insertion type's name starts at the type popup's text offset: a name too long for the
// field is shortened with the trim mark, its ink ending a pixel of ground before the spin
// buttons, never moved left over the offset.
TEST_F(InsertionPageTest, EveryTypeNameStartsAtTheTextOffset) {
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    page->setPartBlock(0, 0);
    CVPopup* popup = page->effectType;
    // The names are fitted in the product's fonts, as the editor, which has them from its
    // start, fits them.
    MainEditorIEditorExtensions_vst_rack_qx::setEffectCategoryTypeList(popup, api, 0);
    const QRect field = popup->property("selectRect").toRect();
    const QRect spin = popup->property("spinRect").toRect();
    const QString mark = QStringLiteral("\uFB02");
    // The first and last columns of the name's ink in the field.
    auto inkColumns = [&] {
        const QImage shot = popup->grab().toImage();
        const QColor ground = shot.pixelColor(field.left(), field.top());
        int first = -1, last = -1;
        for (int x = field.left(); x < spin.left(); ++x)
            for (int y = field.top(); y <= field.bottom(); ++y)
                if (shot.pixelColor(x, y) != ground) {
                    first = first < 0 ? x : first;
                    last = x;
                }
        return std::pair(first, last);
    };
    const QStringList labels = popup->labelEntries();
    ASSERT_GT(labels.size(), 31);
    int shortened = 0;
    for (int type = 0; type < labels.size(); ++type) {
        const QString name = labels[type].section(QLatin1Char(':'), 1);
        SCOPED_TRACE(name.toStdString());
        setType(type);
        const QString shown = popup->shownText();
        if (shown != name) {
            ++shortened;
            ASSERT_TRUE(shown.endsWith(mark)) << shown.toStdString();
            EXPECT_TRUE(name.startsWith(shown.chopped(1))) << shown.toStdString();
        }
        const auto [first, last] = inkColumns();
        // "Thru" and every other name: their first letters' ink stands in their glyphs' first
        // column, at the offset.
        EXPECT_EQ(first, field.left() + 8);
        EXPECT_LT(last, spin.left() - 1);
    }
    // Every name fits, those too long for the field in their short forms ("Comp Dist Delay"):
    // none loses its end, and with it the word that tells it from its neighbour, to the mark.
    EXPECT_EQ(shortened, 0);
    EXPECT_TRUE(labels.contains(QStringLiteral("Dist:Comp Dist Delay")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Tech:Dynamic Ring Mod")));
}

TEST(EffectParamPages, VoiceModeSwapsOnlyTheImages) {
    EditorSession session;
    QWidget host;
    EffectParamReverb reverb(&host);
    const QString address = reverb.effectDialParam[0]->namedAddress();
    reverb.voiceMode(true);
    EXPECT_EQ(pixels(reverb.backgroundPixmap()),
              pixels(":/img/editor/kolq_bak_efc_detail_par_com.png"));
    EXPECT_EQ(pixels(reverb.effectParamBackground->backgroundPixmap()),
              pixels(":/img/editor/kolq_bak_efc_detail_par_knob.png"));
    reverb.voiceMode(false);
    EXPECT_EQ(pixels(reverb.backgroundPixmap()),
              pixels(":/img/editor/kolq_bak_efc_detail_mul_com.png"));
    EXPECT_EQ(reverb.effectDialParam[0]->namedAddress(), address);
}

// Every insertion type's cells (whose names the chorus and master types share) show their
// captions whole and tell each other apart: the two "Slow-Fast Time of" cells of the rotary
// speaker keep the rotor's "R" and the horn's "H" that a trim mark would cut away.
TEST_F(InsertionPageTest, EveryCaptionFitsItsCellAndKeepsTheWordThatTellsItApart) {
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    page->setPartBlock(0, 0);
    const QStringList labels = page->effectType->labelEntries();
    ASSERT_GT(labels.size(), 31);
    QStringList rotary;
    for (int type = 0; type < labels.size(); ++type) {
        setType(type);
        page->typeChange();
        QSet<QString> captions;
        for (int i = 0; i < Ui::EffectParamSuperClass::kCells; ++i) {
            CExpress* title = page->effectTitleParam[i];
            if (title->text().isEmpty())
                continue;
            SCOPED_TRACE(labels[type].toStdString() + " " + title->text().toStdString());
            const QImage trimmed = drawn(title);
            title->setTrim(false);
            EXPECT_EQ(trimmed, drawn(title));
            title->setTrim(true);
            EXPECT_FALSE(captions.contains(title->text()));
            captions.insert(title->text());
            if (labels[type].endsWith(QLatin1String("Rotary Speaker")) && (i == 4 || i == 5))
                rotary << title->text();
        }
    }
    EXPECT_EQ(rotary, QStringList({QStringLiteral("Slow-Fast Time R"),
                                   QStringLiteral("Slow-Fast Time H")}));
}

// A cell's pointer turns over the values its parameter's names reach, so that text and pointer
// agree: a low-pass cutoff wide open at "20.0kHz" stands at the end of the arc though the
// parameter keeps the wire's 0 to 127, a switch turns between its two names, and a parameter
// named to the top or shown by number keeps the whole range on its dial.
TEST_F(InsertionPageTest, APointerTurnsOverTheValuesItsNamesReach) {
    page->setPartBlock(0, 0);
    const struct {
        int type;
        int cell;
        const char* text;
        int travel;
        double degree;
    } cases[] = {
        {41, 7, "20.0kHz", 60, 300},          // Ring Modulator, LPF Cutoff
        {41, 1, "64", 127, 300.0 * 64 / 127}, // its OSC Freq. Coarse, by number
        {53, 7, "20.0kHz", 60, 300},          // Early Reflection, LPF Cutoff
        {6, 1, "15", 29, 300.0 * 15 / 29},    // Tempo Delay Mono, Delay Time in note lengths
        {45, 1, "on", 1, 300},                // Isolator, On/off Switch
        {45, 5, "off", 1, 0},                 // its Low Mute
        {52, 11, "C", 127, 300.0 * 64 / 127}, // Pitch Change, Pan 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " cell " + std::to_string(c.cell));
        setType(c.type);
        page->typeChange();
        CPopupDial* dial = page->effectDialParam[c.cell - 1];
        ASSERT_FALSE(dial->isHidden());
        EXPECT_EQ(page->effectTextParam[c.cell - 1]->currentText(), QLatin1String(c.text));
        EXPECT_EQ(dial->maximum(), 127);
        EXPECT_EQ(dial->travelMaximum(), c.travel);
        EXPECT_NEAR(dial->degreeFromValue(dial->value()), c.degree, 1e-9);
    }
}

} // namespace
