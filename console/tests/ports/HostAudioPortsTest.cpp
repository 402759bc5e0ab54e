// The order of the host's audio ports, what a port name tells, and the lookup of a stored
// identifier among the ports a host offers now.
#include "console/ports/HostAudioPorts.h"

#include "console/memapi/MemAPIConstants.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <optional>
#include <vector>

using namespace HostAudioPorts;
using VSTiAudioPort::AudioPortInfo;

namespace {

std::vector<std::string> names(const QList<AudioPortInfo>& list) {
    std::vector<std::string> out;
    for (const AudioPortInfo& port : list)
        out.push_back(port.name);
    return out;
}

// Texts put together from pieces that sit at the edges of the port name's form: the product's
// name and near misses, instance parts whole and cut, blanks, line feeds and a lone surrogate.
QStringList edgeTexts(std::initializer_list<const char16_t*> heads,
                      std::initializer_list<const char16_t*> middles,
                      std::initializer_list<const char16_t*> tails) {
    QStringList texts;
    for (const char16_t* head : heads)
        for (const char16_t* middle : middles)
            for (const char16_t* tail : tails)
                texts.append(QString::fromUtf16(head) + QString::fromUtf16(middle) +
                             QString::fromUtf16(tail));
    for (QString& text : QStringList(texts))
        texts.append(text + QChar(0xD800));
    return texts;
}

struct NameCase {
    const char* name;
    bool own;
    int instance;
    int position;
};

} // namespace

TEST(HostAudioPortsTest, WhatAPortNameTells) {
    const NameCase cases[] = {
        {"Built-in L", false, 0, kOutputCount},
        {"KORAL-RACK QX Main L", true, 1, 0},
        {"KORAL-RACK QX Main R", true, 1, 1},
        {"KORAL-RACK QX(2) 1", true, 2, 2},
        {"KORAL-RACK QX 2 Main L", true, 2, 0},
        {"KORAL-RACK QX 14", true, 1, 15},
        {"KORAL-RACK QX 3 14", true, 3, 15},
        {"KORAL-RACK QX Aux", true, 1, 16},
        // A port name must follow the instance.
        {"KORAL-RACK QX(2)", false, 0, kOutputCount},
        {"KORAL-RACK QX", false, 0, kOutputCount},
        {"koral-rack qx Main L", false, 0, kOutputCount},
        {"KORAL-RACK QXMain L", false, 0, kOutputCount},
        // An instance number no int holds sorts after every other instance.
        {"KORAL-RACK QX(99999999999) Main L", true, INT_MAX, 0},
    };
    for (const NameCase& c : cases) {
        const OwnPort port = parseOwnPort(QString::fromLatin1(c.name));
        EXPECT_EQ(port.own, c.own) << c.name;
        if (c.own) {
            EXPECT_EQ(port.instance, c.instance) << c.name;
            EXPECT_EQ(port.position, c.position) << c.name;
        }
    }
}

// The name's form is the product's audio port pattern, matched as a whole: each text reads as
// the pattern's captures say (3 and 5 the instance, 6 the port's name).
TEST(HostAudioPortsTest, APortNameReadsAsTheProductsPortPatternMatchesIt) {
    const QRegularExpression whole(QRegularExpression::anchoredPattern(
        J5VMemAPIConstants::kProductAudioPortNameRE().pattern()));
    const QStringList texts = edgeTexts({u"KORAL-RACK QX", u"KORAL-RACK Q", u"xKORAL-RACK QX"},
                                        {u"", u"(", u"(2", u"()", u"(2)", u"(12)x", u")", u" ",
                                         u" 2", u" 12", u" 2x", u"  2", u"\n", u" 2\n"},
                                        {u"", u" ", u"  ", u" Main L", u" 1", u" 14", u" 2 Main",
                                         u" a\nb", u" a\n", u"\n", u" \r", u" \u0085", u" \u0663"});
    for (const QString& text : texts) {
        const QRegularExpressionMatch match = whole.match(text);
        const OwnPort port = parseOwnPort(text);
        ASSERT_EQ(port.own, match.hasMatch()) << text.toStdString();
        if (!port.own)
            continue;
        const QString digits = match.captured(3).isEmpty() ? match.captured(5) : match.captured(3);
        EXPECT_EQ(port.instance, digits.isEmpty() ? 1 : digits.toInt()) << text.toStdString();
        EXPECT_EQ(port.portName, match.captured(6)) << text.toStdString();
    }
}

// The host's order, and the place each port takes ("Not Assigned" at place 1).
TEST(HostAudioPortsTest, OwnPortsComeFirstByInstanceAndOutput) {
    struct Row {
        const char* name;
        int sortedPlace;
    };
    const Row rows[] = {{"Built-in L", 6},
                        {"KORAL-RACK QX(2) 1", 5},
                        {"KORAL-RACK QX Main R", 3},
                        {"KORAL-RACK QX Main L", 2},
                        {"KORAL-RACK QX 2 Main L", 4}};
    std::vector<AudioPortInfo> host;
    for (const Row& row : rows)
        host.push_back({row.name, std::string("id:") + row.name});
    const QList<AudioPortInfo> sorted = sortedAudioPorts(&host);
    ASSERT_EQ(sorted.size(), 6);
    EXPECT_EQ(sorted[0].name, kNotAssigned);
    EXPECT_EQ(sorted[0].identifier, kNotAssigned);
    for (const Row& row : rows) {
        EXPECT_EQ(sorted[row.sortedPlace - 1].name, row.name);
        EXPECT_EQ(sorted[row.sortedPlace - 1].identifier, std::string("id:") + row.name);
    }
}

TEST(HostAudioPortsTest, OtherPortsKeepTheHostsOrderAndNamesOutsideTheTableFollowTheOutputs) {
    const std::vector<AudioPortInfo> host = {{"Out B", "b"},
                                             {"KORAL-RACK QX Aux", "aux"},
                                             {"Out A", "a"},
                                             {"KORAL-RACK QX 14", "14"},
                                             {"KORAL-RACK QX 2 1", "2/1"}};
    EXPECT_EQ(names(sortedAudioPorts(&host)),
              (std::vector<std::string>{kNotAssigned, "KORAL-RACK QX 14", "KORAL-RACK QX Aux",
                                        "KORAL-RACK QX 2 1", "Out B", "Out A"}));
    EXPECT_TRUE(sortedAudioPorts(nullptr).isEmpty());
    const std::vector<AudioPortInfo> none;
    EXPECT_EQ(names(sortedAudioPorts(&none)), std::vector<std::string>{kNotAssigned});
}

TEST(HostAudioPortsTest, CompareAnswersTheSignOfTheOrder) {
    const QString mainL = QStringLiteral("KORAL-RACK QX Main L");
    const QString aux = QStringLiteral("KORAL-RACK QX Aux");
    const QString second = QStringLiteral("KORAL-RACK QX(2) Main L");
    const QString far = QStringLiteral("KORAL-RACK QX(99999999999) Main L");
    const QString other = QStringLiteral("Built-in L");
    EXPECT_EQ(compareAudioPort(other, QStringLiteral("Built-in R")), 0);
    EXPECT_EQ(compareAudioPort(other, mainL), 1);
    EXPECT_EQ(compareAudioPort(mainL, other), -1);
    EXPECT_EQ(compareAudioPort(mainL, aux), -16);
    EXPECT_EQ(compareAudioPort(second, mainL), 1);
    EXPECT_LT(compareAudioPort(mainL, far), 0);
    EXPECT_GT(compareAudioPort(far, mainL), 0);
}

TEST(HostAudioPortsTest, AStoredIdentifierFindsThePortTheHostRenamed) {
    const std::vector<AudioPortInfo> host = {
        {"a", "Dev|Out - 12"}, {"b", "Other|Out 12"}, {"c", "Exact"}};
    struct Case {
        const char* identifier;
        int index;
    };
    const Case cases[] = {{"Exact", 2},      {"Out - 12", 0}, {"Other|Out 12", 1},
                          {"New|Out 12", 0}, {"Missing", -1}, {"Dev|", -1}};
    // Alone, and as look-ups that share the list's compared identifiers (a dialog's sixteen).
    std::optional<QStringList> shared;
    for (const Case& c : cases) {
        const QString identifier = QString::fromLatin1(c.identifier);
        EXPECT_EQ(findPortByIdentifier(&host, identifier), c.index) << c.identifier;
        EXPECT_EQ(findPortByIdentifier(host, identifier, shared), c.index) << c.identifier;
    }
    ASSERT_TRUE(shared.has_value());
    EXPECT_EQ(shared->size(), 3);
    // Kept identifiers of another list are not read as this one's.
    const std::vector<AudioPortInfo> other = {{"y", "Exact"}, {"z", "New|Out - 12"}};
    EXPECT_EQ(findPortByIdentifier(other, QStringLiteral("Other|Out 12"), shared), 1);
    EXPECT_EQ(findPortByIdentifier(nullptr, QStringLiteral("Exact")), -1);
}

// A renamed identifier is found when both read the same behind their last "|" once a trailing
// " - " and number (as the regular expression below finds it, "$" before a final line feed too)
// reads as a blank and the number.
TEST(HostAudioPortsTest, ARenamedIdentifierIsComparedWithItsDashedNumberAsABlank) {
    const QRegularExpression dashedNumber(QStringLiteral(" - ([0-9]+)$"));
    const auto expected = [&](const QString& identifier) {
        QString tail = identifier.mid(identifier.lastIndexOf(QLatin1Char('|')) + 1);
        return tail.replace(dashedNumber, QStringLiteral(" \\1"));
    };
    const QStringList texts = edgeTexts(
        {u"", u"Dev|"},
        {u"Out", u" - ", u"- ", u"Out - ", u"Out -", u"Out  - ", u"Out - 1 - ", u"\xD800 - ", u"|"},
        {u"", u"12", u"12\n", u" 12\n", u"12\n\n", u"12\r", u"\u0663", u" 12", u" ", u"1x", u"|3"});
    // The host's identifiers reach the lookup as 8-bit text.
    std::vector<std::string> bytes;
    QStringList offeredNormalised;
    for (const QString& text : texts) {
        bytes.push_back(text.toStdString());
        offeredNormalised.append(expected(QString::fromStdString(bytes.back())));
    }
    for (const QString& stored : texts) {
        const QString wanted = expected(stored);
        const std::string exact = stored.toLocal8Bit().toStdString();
        for (qsizetype k = 0; k < texts.size(); ++k) {
            const std::vector<AudioPortInfo> host = {{"port", bytes[k]}};
            const bool same =
                exact == bytes[k] || (!wanted.isEmpty() && wanted == offeredNormalised[k]);
            EXPECT_EQ(findPortByIdentifier(&host, stored), same ? 0 : -1)
                << stored.toStdString() << " / " << bytes[k];
        }
    }
}
