// Two frames a pixel or two apart read as a line drawn twice; frames that share a line, or keep a
// gap, do not.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <QTemporaryDir>

namespace {

using namespace rule_test;

class FramesApart : public RuleForm {};

TEST_F(FramesApart, FramesOnePixelApartAreFound) {
    FormScan scan;
    scan.backgrounds = {background({{Outline::Frame, {10, 10, 200, 60}, {10, 10, 200, 60}},
                                    {Outline::Frame, {10, 69, 200, 60}, {10, 69, 200, 60}}})};
    // One sharing the other's line, and one 8 px under it.
    EXPECT_EQ(text(check("double", scan)), "");
    scan.backgrounds[0].outlines[1] = {Outline::Frame, {10, 77, 200, 60}, {10, 77, 200, 60}};
    EXPECT_EQ(text(check("double", scan)), "");
    for (int top : {71, 72}) {
        scan.backgrounds[0].outlines[1] = {Outline::Frame, {10, top, 200, 60}, {10, top, 200, 60}};
        const QStringList found = check("double", scan);
        EXPECT_TRUE(mentions(found, "the frame (10,10 200x60) of panel and the frame")) << top;
        EXPECT_TRUE(mentions(found, qPrintable(QStringLiteral("stand %1 px apart").arg(top - 70))))
            << text(found);
    }
    // A frame nested a pixel inside another.
    scan.backgrounds[0].outlines[1] = {Outline::Frame, {12, 12, 196, 56}, {12, 12, 196, 56}};
    EXPECT_TRUE(mentions(check("double", scan), "stand 1 px apart")) << text(check("double", scan));
}

// Two ruled lines a pixel apart across a panel, or a line beside a frame's edge, are a line drawn
// twice; a line on the frame's edge is that edge.
TEST_F(FramesApart, RuledLinesBesideEachOtherOrAFrame) {
    const Outline frame{Outline::Frame, {10, 10, 200, 60}, {10, 10, 200, 60}};
    const Outline onEdge{Outline::Line, {10, 69, 200, 1}, {10, 69, 200, 1}};
    FormScan scan;
    scan.backgrounds = {background({frame, onEdge})};
    EXPECT_EQ(text(check("double", scan)), "");
    scan.backgrounds[0].outlines[1] = {Outline::Line, {10, 71, 200, 1}, {10, 71, 200, 1}};
    EXPECT_TRUE(mentions(check("double", scan), "the frame (10,10 200x60) of panel and the line "
                                                "(10,71 200x1) of panel stand 1 px apart"))
        << text(check("double", scan));
    scan.backgrounds[0].outlines = {{Outline::Line, {0, 122, 300, 1}, {0, 122, 300, 1}},
                                    {Outline::Line, {0, 124, 300, 1}, {0, 124, 300, 1}}};
    EXPECT_TRUE(mentions(check("double", scan), "stand 1 px apart")) << text(check("double", scan));
}

// A field's border beside a frame outside it is a line drawn twice too (a keyboard's field under
// a group's frame); a frame standing on the field's line shares it.
TEST_F(FramesApart, AFieldBesideAFrame) {
    const Outline frame{Outline::Frame, {100, 0, 160, 44}, {100, 0, 160, 44}};
    FormScan scan;
    scan.backgrounds = {background({frame, {Outline::Field, {10, 46, 280, 60}, {9, 45, 282, 62}}})};
    EXPECT_TRUE(mentions(check("double", scan), "the frame (100,0 160x44) of panel and the field "
                                                "(9,45 282x62) of panel stand 1 px apart"))
        << text(check("double", scan));
    scan.backgrounds[0].outlines[0] = {Outline::Frame, {100, 0, 160, 46}, {100, 0, 160, 46}};
    EXPECT_EQ(text(check("double", scan)), "");
    // Two fields side by side are two values, and a field's short end beside a frame's long side
    // is the apart rule's.
    scan.backgrounds[0].outlines[0] = {Outline::Field, {10, 0, 280, 43}, {9, -1, 282, 45}};
    EXPECT_EQ(text(check("double", scan)), "");
    scan.backgrounds[0].outlines[0] = {Outline::Frame, {0, 30, 8, 100}, {0, 30, 8, 100}};
    EXPECT_EQ(text(check("double", scan)), "");
}

// The straight lines of a picture laid on a panel (a strip of tabs, which has no outlines of its
// own) count as the panel's: a tab's edge a pixel from the frame's side is found, one that keeps
// its gap is not.
TEST_F(FramesApart, LinesAPictureDraws) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage strip(60, 15, QImage::Format_ARGB32);
    strip.fill(QColor(34, 34, 34));
    QPainter p(&strip);
    p.setPen(QColor(120, 120, 120));
    p.drawRect(0, 0, 59, 14);
    p.end();
    const QString file = folder.filePath(QStringLiteral("tabs.png"));
    ASSERT_TRUE(strip.save(file));
    const Outline frame{Outline::Frame, {10, 10, 200, 60}, {10, 10, 200, 60}};
    FormScan scan;
    scan.backgrounds = {background({frame}), {file, QRect(148, 20, 60, 15), &form, &form, {}, {}}};
    EXPECT_TRUE(mentions(
        check("double", scan),
        qPrintable(QStringLiteral("and the line (207,20 1x15) of %1 stand 1 px apart").arg(file))))
        << text(check("double", scan));
    scan.backgrounds[1].rect = QRect(146, 20, 60, 15);
    EXPECT_EQ(text(check("double", scan)), "");
}

// A bar's picture that draws its outline twice, or one outline two pixels inside the slot's
// border under it, reads as a doubled line; one outline on a slot that hugs it does not.
TEST_F(FramesApart, ABarPictureAndItsSlot) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto bar = [&](const char* name, bool twice) {
        QImage image(60, 15, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setPen(QColor(3, 148, 208));
        p.drawRect(0, 0, 59, 14);
        if (twice)
            p.drawRect(2, 2, 55, 10);
        p.end();
        const QString file = folder.filePath(QLatin1String(name));
        EXPECT_TRUE(image.save(file));
        return file;
    };
    const QString twice = bar("twice.png", true);
    const QString once = bar("once.png", false);
    const QRect at(150, 30, 60, 15);
    const Outline hugging{Outline::Field, at, at.adjusted(-1, -1, 1, 1)};
    const Outline wide{Outline::Field, at.adjusted(-2, -2, 2, 2), at.adjusted(-3, -3, 3, 3)};
    struct Case {
        QString picture;
        Outline slot;
        const char* found; // empty when nothing is
    };
    for (const Case& k : {Case{twice, hugging, "stand 1 px apart"},
                          Case{once, wide, "stand 2 px apart"}, Case{once, hugging, ""}}) {
        FormScan scan;
        scan.backgrounds = {background({k.slot}), {k.picture, at, &form, &form, {}, {}}};
        const QStringList found = check("double", scan);
        if (*k.found)
            EXPECT_TRUE(mentions(found, k.found)) << qPrintable(k.picture) << ": " << text(found);
        else
            EXPECT_EQ(text(found), "") << qPrintable(k.picture);
    }
}

} // namespace
