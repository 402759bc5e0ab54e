// A control of another parameter in a cell of a row one caption names reads as that row's.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class ControlsInOwnGroups : public RuleForm {
protected:
    // The row "Q": three fields at a step of 50, its second cell empty, and the output
    // field with its own caption over it at the place given.
    FormScan rowWithOutputAt(const QRect& output) {
        FormScan scan;
        for (int x : {90, 190, 240}) {
            const QString name = QStringLiteral("q%1").arg(x);
            scan.controls.push_back(control(value({x, 60, 40, 10}, "00kSystemParam8/kMasterVolume",
                                                  name.toLatin1().constData()),
                                            name));
        }
        scan.controls.push_back(
            control(value(output, "00kSystemParam8/kMasterTune", "output"), "output"));
        scan.texts = {row(QStringLiteral("Q"), {10, 62, 6, 7},
                          {QStringLiteral("q90"), QStringLiteral("q190"), QStringLiteral("q240")},
                          true),
                      row(QStringLiteral("OUTPUT"), {output.left(), output.top() - 9, 30, 7},
                          {QStringLiteral("output")})};
        return scan;
    }
};

TEST_F(ControlsInOwnGroups, AControlInACellOfAnotherCaptionsRowReadsAsItsOwn) {
    const struct {
        QRect output;
        bool found;
    } cases[] = {
        {{290, 60, 40, 10}, true},  // the cell past the row's last
        {{141, 61, 40, 10}, true},  // the empty cell between, a pixel off
        {{40, 60, 40, 10}, true},   // the cell before the first
        {{-10, 60, 40, 10}, false}, // two cells before: a row of its own
        {{302, 60, 40, 10}, false}, // off the row's step, in a column of its own
        {{290, 52, 40, 10}, false}, // raised off the row
        {{290, 60, 30, 10}, false}, // of another size
    };
    for (const auto& row : cases) {
        const QStringList found = check("group", rowWithOutputAt(row.output));
        const QString at = QStringLiteral("(%1,%2 %3x%4)")
                               .arg(row.output.x())
                               .arg(row.output.y())
                               .arg(row.output.width())
                               .arg(row.output.height());
        EXPECT_EQ(!found
                       .filter(QStringLiteral("output %1 stands in a cell of the row of q90 "
                                              "(90,60 40x10) that the caption \"Q\"")
                                   .arg(at))
                       .isEmpty(),
                  row.found)
            << at.toStdString() << "\n"
            << text(found);
        qDeleteAll(form.findChildren<CTextSlider*>());
    }
}

} // namespace
