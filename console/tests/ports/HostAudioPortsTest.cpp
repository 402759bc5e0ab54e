// The order of the host's audio ports, what a port name tells, and the lookup of a stored
// identifier among the ports a host offers now.
#include "console/ports/HostAudioPorts.h"

#include <gtest/gtest.h>

#include <QString>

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
    for (const Case& c : cases)
        EXPECT_EQ(findPortByIdentifier(&host, QString::fromLatin1(c.identifier)), c.index)
            << c.identifier;
    EXPECT_EQ(findPortByIdentifier(nullptr, QStringLiteral("Exact")), -1);
}
