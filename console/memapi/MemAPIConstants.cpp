#include "console/memapi/MemAPIConstants.h"

namespace J5VMemAPIConstants {

QRecursiveMutex& portMutex() {
    static QRecursiveMutex mutex;
    return mutex;
}

// Each pattern is built on first use, once; a QRegularExpression may be matched from several
// threads.
#define KRQX_PATTERN(name, text)                                                                   \
    const QRegularExpression& name() {                                                             \
        static const QRegularExpression built(QStringLiteral(text));                               \
        return built;                                                                              \
    }

KRQX_PATTERN(FWhBusPort1Name, R"(^KORAL-RACK QX(( [0-9]+)?|(\([0-9]+\))? Main)$)")
KRQX_PATTERN(kKoralQxEditorFile, R"(..*\.(H4E|h4e))")
KRQX_PATTERN(kKoralRackQxEditorFile, R"(..*\.(H5E|h5e))")
KRQX_PATTERN(kKoralQxHardwareFile, R"(..*\.(H4A|H4V|h4a|h4v))")
KRQX_PATTERN(kKoralVtVCEFile, R"(..*\.(D2E|d2e))")
KRQX_PATTERN(kKoralVtMPEFile, R"(..*\.(B4E|b4e|B2E|b2e))")
KRQX_PATTERN(kKoralRackVtVCEFile, R"(..*\.(D6E|d6e))")
KRQX_PATTERN(kKoralRackVtMPEFile, R"(..*\.(B3E|b3e))")
// The instance part is tried before it is left out, so "KORAL-RACK QX 2 Main L" is port Main L of
// instance 2 and not port "2 Main L" of instance 1: the longest instance part that still leaves
// a port name wins. Captures: 3 the number in parentheses, 5 the number after a blank, 6 the
// port's own name.
KRQX_PATTERN(kProductAudioPortNameRE, R"(^KORAL-RACK QX((\(([0-9]+)\))|( ([0-9]+)))? (.+)$)")

#undef KRQX_PATTERN

bool matchesWhole(const QRegularExpression& pattern, const QString& text) {
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern.pattern()),
                                   pattern.patternOptions());
    return whole.match(text).hasMatch();
}

} // namespace J5VMemAPIConstants
