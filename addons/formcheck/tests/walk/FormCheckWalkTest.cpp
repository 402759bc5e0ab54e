// Every form of the editor, reached as a musician reaches it in the editor host with every
// add-on of the build, passes the form check: its own caption by every control, no caption
// beside another's control, no texts over each other, none cut off, nothing across a drawn
// border, every child inside its parent, no caption drawn twice; and one setting's switches
// carry the same words on every form that shows them. The walk shows exactly the forms it names,
// and the two walks together show every background the caption table captions.
#include "addons/common/EnterFrameAnimation.h"
#include "addons/formcheck/FormAllowances.h"
#include "addons/formcheck/FormCheck.h"
#include "addons/formcheck/KnownImages.h"
#include "addons/formcheck/SharpPictures.h"
#include "addons/formcheck/rules/SwitchWordsAlike.h"
#include "addons/formcheck/tests/walk/FormWalk.h"
#include "addons/formcheck/tests/walk/FormWalkHost.h"
#include "addons/formcheck/tests/walk/OpenFaults.h"
#include "addons/formcheck/tests/walk/WalkedForms.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "tools/artwork/CaptionTable.h"
#include "utilities/fonts/ProductFonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

using form_walk::kDawBackgrounds;
using form_walk::kDialogForms;
using form_walk::kStandaloneForms;
using form_walk::kUnshown;
using form_walk::Unshown;

namespace {

std::set<QString> setOf(std::span<const char* const> names) {
    std::set<QString> out;
    for (const char* name : names)
        out.insert(QLatin1String(name));
    return out;
}

std::set<QString> tableBackgrounds() {
    std::set<QString> out;
    for (const Artwork::Caption& c : Artwork::captionTable())
        out.insert(c.image);
    return out;
}

// The design's allowances (a DAW host's own among them), and after them the faults found but
// not mended yet in the host's walk.
std::span<const form_check::Allowance> excuses(bool daw) {
    auto both = [](bool inADaw) {
        std::vector<form_check::Allowance> out(form_check::allowances().begin(),
                                               form_check::allowances().end());
        if (inADaw) {
            const auto own = form_walk::dawAllowances();
            out.insert(out.end(), own.begin(), own.end());
        }
        const auto open = form_walk::openFaults(inADaw);
        out.insert(out.end(), open.begin(), open.end());
        return out;
    };
    static const std::vector<form_check::Allowance> standalone = both(false);
    static const std::vector<form_check::Allowance> inADaw = both(true);
    return daw ? inADaw : standalone;
}

// Checks each form the walk shows; counts those with findings and keeps the backgrounds shown.
class FormCheckWalk : public form_walk::FormWalkHost {
protected:
    explicit FormCheckWalk(VSTHostType::HostType kind = VSTHostType::kHostTypeStandalone)
        : form_walk::FormWalkHost(kind), daw(kind != VSTHostType::kHostTypeStandalone) {}

    bool isOpenFault(const form_check::Allowance* a) const {
        const size_t design =
            form_check::allowances().size() + (daw ? form_walk::dawAllowances().size() : 0);
        return a - excuses(daw).data() >= std::ptrdiff_t(design);
    }

    form_walk::Visit check() {
        return [this](const form_walk::Form& form) {
            // With FORM_WALK_ONLY set, only the forms whose names hold its text are checked.
            if (const QString only = qEnvironmentVariable("FORM_WALK_ONLY");
                !only.isEmpty() && !form.name.contains(only))
                return;
            const form_check::FormScan scan = form_check::scanForm(form.widget);
            for (const form_check::FormBackground& b : scan.backgrounds)
                for (const QString& same : form_check::samePixels(b.image))
                    backgrounds.insert(same);
            // Before the rules run: opening the popups' lists may drop objects of the scan.
            switchWords.add(scan, form.widget, {form.name, form.captionDistance});
            std::set<const form_check::Allowance*> used;
            QStringList findings = form_check::checkScan(
                scan, form.widget, {form.name, form.captionDistance, excuses(daw), &used});
            findings << form_check::blurredPictures(form.widget);
            for (const form_check::Allowance* a : used) {
                excused.insert({a, form.name});
                if (isOpenFault(a))
                    ++open;
            }
            std::printf("%s: %d findings\n", qPrintable(form.name), int(findings.size()));
            // With FORM_CHECK_NAMES set, the parameter names of the controls of the form.
            if (qEnvironmentVariableIsSet("FORM_CHECK_NAMES"))
                for (const form_check::FormControl& c : scan.controls) {
                    auto* proxy = dynamic_cast<TMemProxy_vst_rack_qx*>(c.widget);
                    QString name;
                    bool inUse = false;
                    if (proxy)
                        memApi()->MAPI_getParamName(proxy->element(), proxy->param(),
                                                    proxy->channel(), name, &inUse);
                    std::printf("name %s %s (%d,%d %dx%d) %s\n", qPrintable(form.name),
                                qPrintable(c.owner), c.rect.x(), c.rect.y(), c.rect.width(),
                                c.rect.height(), qPrintable(name));
                }
            if (!findings.isEmpty())
                ++failing;
            EXPECT_TRUE(findings.isEmpty()) << findings.size() << " findings\n"
                                            << findings.join(QLatin1Char('\n')).toStdString();
        };
    }

    // The walk showed exactly the forms named, and every one it went to show.
    static void expectForms(const form_walk::Walked& walked,
                            std::initializer_list<std::span<const char* const>> lists) {
        EXPECT_TRUE(walked.missing.isEmpty())
            << "not shown: " << walked.missing.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(walked.unlike.isEmpty())
            << "shown unlike the program: " << walked.unlike.join(QLatin1Char('\n')).toStdString();
        std::set<QString> expected;
        size_t count = 0;
        for (std::span<const char* const> names : lists) {
            const std::set<QString> some = setOf(names);
            expected.insert(some.begin(), some.end());
            count += names.size();
        }
        // The generic cells of each effect type, which the walk names from the type tables.
        for (const QString& name : walked.grids) {
            expected.insert(name);
            ++count;
        }
        std::set<QString> shown;
        for (const QString& name : walked.shown)
            shown.insert(name);
        for (const QString& name : expected)
            EXPECT_TRUE(shown.count(name)) << "not shown: " << name.toStdString();
        for (const QString& name : shown)
            EXPECT_TRUE(expected.count(name)) << "shown but not known: " << name.toStdString();
        EXPECT_EQ(walked.shown.size(), qsizetype(count));
    }

    // Every allowance excuses something in each form it names, of those the walk showed: one
    // that excuses nothing there names a fault that is mended, or a form it does not concern.
    void expectAllowancesUsed(const form_walk::Walked& walked) const {
        for (const form_check::Allowance& a : excuses(daw))
            for (const char* name : a.forms) {
                if (!walked.shown.contains(QLatin1String(name)) || !showsImageOf(a))
                    continue;
                EXPECT_TRUE(excused.count({&a, QLatin1String(name)}))
                    << "the allowance of " << a.object << " (" << a.rule << ") excuses "
                    << "nothing in " << name;
            }
    }

    // Whether the walk showed the background the allowance's object lies on, if it names one: a
    // dialog shows other backgrounds in a DAW host under the same form name.
    bool showsImageOf(const form_check::Allowance& a) const {
        const QString object = QString::fromUtf8(a.object);
        const qsizetype at = object.indexOf(QLatin1String(":/img/"));
        if (at < 0)
            return true;
        const qsizetype end = object.indexOf(QLatin1String(".png"), at);
        return end < 0 || backgrounds.count(object.mid(at, end + 4 - at));
    }

    // The switches of one setting read alike on every form the walk showed.
    void expectSwitchWordsAlike() const {
        const QStringList findings = switchWords.findings();
        EXPECT_TRUE(findings.isEmpty()) << findings.size() << " findings across forms\n"
                                        << findings.join(QLatin1Char('\n')).toStdString();
    }

    // Every background of the list was shown.
    void expectBackgrounds(const std::set<QString>& images) const {
        for (const QString& image : images)
            EXPECT_TRUE(backgrounds.count(image)) << "never shown: " << image.toStdString();
    }

    const bool daw;
    int failing = 0;
    int open = 0; // findings of faults not mended yet
    std::set<QString> backgrounds;
    std::set<std::pair<const form_check::Allowance*, QString>> excused;
    form_check::SwitchWordsAcrossForms switchWords;
};

// The standalone shows 130 forms besides the 13 dialogs both hosts show: a form added to the
// editor is added to the lists by name, and counted here.
static_assert(std::size(kStandaloneForms) == 130);
static_assert(std::size(kDialogForms) == 13);

TEST_F(FormCheckWalk, EveryFormOfTheEditorReadsAsFinished) {
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    const form_walk::Walked walked = form_walk::walkForms(*this, check());
    expectForms(walked, {kStandaloneForms, kDialogForms});
    EXPECT_EQ(walked.grids.size(), form_walk::kGridForms);
    expectAllowancesUsed(walked);
    expectSwitchWordsAlike();
    std::set<QString> images = tableBackgrounds();
    for (const char* image : kDawBackgrounds)
        images.erase(QLatin1String(image));
    for (const Unshown& u : kUnshown)
        images.erase(QLatin1String(u.image));
    expectBackgrounds(images);
    std::printf("%d forms checked, %d with findings, %d open faults\n", int(walked.shown.size()),
                failing, open);
}

// In a DAW host the port panel shows no keyboard input and its port rows higher up, on
// backgrounds of their own.
class FormCheckWalkInADaw : public FormCheckWalk {
protected:
    FormCheckWalkInADaw() : FormCheckWalk(VSTHostType::kHostTypeDAW) {}
};

TEST_F(FormCheckWalkInADaw, EveryDialogReadsAsFinished) {
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    const form_walk::Walked walked = form_walk::walkDialogs(*this, check());
    expectForms(walked, {kDialogForms});
    expectAllowancesUsed(walked);
    expectSwitchWordsAlike();
    expectBackgrounds(setOf(kDawBackgrounds));
    std::printf("%d dialogs checked, %d with findings, %d open faults\n", int(walked.shown.size()),
                failing, open);
}

// A dialog's Enter frame is known at every step of its glow: a form checked while it breathes
// shows a faded copy of its image, or nothing.
TEST(FormWalkBackgrounds, TheEnterFrameIsKnownAtEveryStepOfItsGlow) {
    testApplication();
    const EnterFrameAnimation glow(QPixmap(QStringLiteral(":/img/kolq_bak_enter.png")));
    for (int step = 0; step < EnterFrameAnimation::kSteps; ++step) {
        const QPixmap picture = glow.pictureOf(step);
        EXPECT_TRUE(picture.isNull() || !form_check::imagePathOf(picture).isEmpty()) << step;
    }
}

// The lists above name backgrounds of the table: none is left over from a background the table
// no longer captions.
TEST(FormWalkBackgrounds, TheListsNameBackgroundsOfTheTable) {
    const std::set<QString> images = tableBackgrounds();
    for (const char* image : kDawBackgrounds)
        EXPECT_TRUE(images.count(QLatin1String(image))) << image;
    for (const Unshown& u : kUnshown)
        EXPECT_TRUE(images.count(QLatin1String(u.image))) << u.image;
}

} // namespace
