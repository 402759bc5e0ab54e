// The routing diagram draws the way the signal takes that its Connect setting names. The way is
// read from the drawn picture, not from the names of the images: the ends of the wires (the
// input, each insertion effect's input and output, the way out) are joined when one unbroken run
// of wire pixels reaches both, and the joins are compared with what the setting's own text says
// ("parallel": both effects from the input and into the way out; "ins A \ B": A, then B).
#include "addons/mainEditor/editors/effect/EffectConnection.h"
#include "cma/specs/ValueNameStrings.h"
#include "testsupport/QtTestApplication.h"

#include <QImage>
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Type = EffectConnection::Type;

// The ends the wiring joins, in the panel: the input's wire, each box's left and right side at
// its middle, and the line that leaves the wiring. Both wiring images (voices and the audio
// input part) meet the boxes of their backgrounds at these points.
enum End { In, AIn, AOut, BIn, BOut, Out, EndCount };
const char* const EndNames[EndCount] = {"in", "A in", "A out", "B in", "B out", "out"};
const QPoint EndAt[EndCount] = {{110, 50}, {119, 25}, {156, 25}, {119, 65}, {156, 65}, {200, 50}};

// Each end's group, as a text such as "in A-in | A-out B-in | B-out out": ends drawn with the
// wire's colour and joined by 8-connected pixels of that colour share a group; an end the wiring
// does not reach is left out.
std::string joins(const QImage& picture) {
    const QRgb wire = picture.pixel(EndAt[In]);
    const int w = picture.width();
    const int h = picture.height();
    std::vector<int> group(size_t(w * h), -1);
    std::array<int, EndCount> groupOf{};
    int groups = 0;
    for (int e = 0; e < EndCount; ++e) {
        const QPoint at = EndAt[e];
        if (picture.pixel(at) != wire) {
            groupOf[size_t(e)] = -1;
            continue;
        }
        if (group[size_t(at.y() * w + at.x())] < 0) {
            std::vector<QPoint> todo{at};
            group[size_t(at.y() * w + at.x())] = groups;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n(p.x() + dx, p.y() + dy);
                        if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h)
                            continue;
                        int& g = group[size_t(n.y() * w + n.x())];
                        if (g < 0 && picture.pixel(n) == wire) {
                            g = groups;
                            todo.push_back(n);
                        }
                    }
            }
            ++groups;
        }
        groupOf[size_t(e)] = group[size_t(at.y() * w + at.x())];
    }
    std::string out;
    for (int g = 0; g < groups; ++g) {
        if (!out.empty())
            out += " | ";
        std::string members;
        for (int e = 0; e < EndCount; ++e)
            if (groupOf[size_t(e)] == g)
                members += (members.empty() ? "" : " ") + std::string(EndNames[e]);
        out += members;
    }
    return out;
}

// The joins the text of a Connect setting names, in the form `joins` writes.
std::string joinsNamedBy(const QString& setting) {
    if (setting == QStringLiteral("parallel"))
        return "in A in B in | A out B out out";
    static const QRegularExpression serial(QStringLiteral("^ins ([AB]) \\\\ ([AB])$"));
    const QRegularExpressionMatch m = serial.match(setting);
    if (!m.hasMatch())
        return "unknown setting " + setting.toStdString();
    if (m.captured(1) == m.captured(2))
        return "no way through " + setting.toStdString();
    // The groups in the order of their first end.
    if (m.captured(1) == QStringLiteral("A"))
        return "in A in | A out B in | B out out";
    return "in B in | A in B out | A out out";
}

struct Row {
    const char* name;
    Type type;
    int connection; // -1: the insertion effects switched off
};

TEST(EffectRoutingPathTest, TheWireDrawnForEachConnectSettingIsTheWayItsTextNames) {
    testApplication();
    // The voices' setting takes 0 to 2; the audio input part's 1 and 2.
    const Row rows[] = {
        {"normal voice", EffectConnection::TypeNormalVoice, 0},
        {"normal voice", EffectConnection::TypeNormalVoice, 1},
        {"normal voice", EffectConnection::TypeNormalVoice, 2},
        {"normal voice", EffectConnection::TypeNormalVoice, -1},
        {"drum voice", EffectConnection::TypeDrumVoice, 0},
        {"drum voice", EffectConnection::TypeDrumVoice, 1},
        {"drum voice", EffectConnection::TypeDrumVoice, 2},
        {"drum voice", EffectConnection::TypeDrumVoice, -1},
        {"audio input part", EffectConnection::TypeADhBusPart, 1},
        {"audio input part", EffectConnection::TypeADhBusPart, 2},
        {"audio input part", EffectConnection::TypeADhBusPart, -1},
    };
    for (const Row& row : rows) {
        QWidget page;
        auto* diagram = new EffectConnection(&page);
        diagram->setType(row.type);
        const bool on = row.connection >= 0;
        diagram->setEffectConnection(on ? row.connection : 0);
        diagram->setInsertionEffectSw(on);
        const QString setting =
            on ? QString::fromUtf8(CMA_vst_rack_qx::InsertionConnectTypeStrings[row.connection])
               : QStringLiteral("off");
        SCOPED_TRACE(std::string(row.name) + ", Connect \"" + setting.toStdString() + "\"");
        const QImage picture =
            diagram->backgroundPixmap().toImage().convertToFormat(QImage::Format_RGB32);
        // Switched off, the signal passes both effects by.
        EXPECT_EQ(joins(picture), on ? joinsNamedBy(setting) : std::string("in out"));
    }
}

} // namespace
