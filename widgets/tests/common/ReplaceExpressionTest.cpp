// One rule object serves a view for its whole life: whatever pattern or case rule the view holds
// when it shows a value is the one applied, however often either changed before.
#include "widgets/common/ReplaceExpression.h"

#include <gtest/gtest.h>

namespace {

TEST(ReplaceExpression, EachTextTakesThePatternAndCaseRuleGivenWithIt) {
    const struct {
        const char* pattern;
        const char* replacement;
        Qt::CaseSensitivity sensitivity;
        const char* shown;
        const char* expected;
    } steps[] = {
        {"dB$", "", Qt::CaseSensitive, "-12dB", "-12"},
        {"dB$", "", Qt::CaseSensitive, "-12DB", "-12DB"},
        {"dB$", "", Qt::CaseInsensitive, "-12DB", "-12"},
        {"^-", "~", Qt::CaseInsensitive, "-12dB", "~12dB"},
        {"", "~", Qt::CaseInsensitive, "-12dB", "-12dB"},
        {"dB$", "", Qt::CaseSensitive, "-3dB", "-3"},
    };
    ReplaceExpression rule;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        QString text = QString::fromLatin1(step.shown);
        rule.apply(text, QString::fromLatin1(step.pattern), QString::fromLatin1(step.replacement),
                   step.sensitivity);
        EXPECT_EQ(text, QString::fromLatin1(step.expected));
    }
}

} // namespace
