#pragma once

#include "platform/vst3/abi/VstTypes.h"

#include <string_view>

namespace Steinberg {
class IHostApplicationW;
}

// What a host says about itself through IHostApplicationW: which product it is (classes 0 to 5
// are the editions and products of one DAW family, 6 every other host) and its version. Without
// the interface, or without digits in its version text, the version stays -1, which compares
// as older than any version asked for.
class DAWInfo {
public:
    static constexpr int kOtherHost = 6;

    explicit DAWInfo(Steinberg::IHostApplicationW* app);
    virtual ~DAWInfo() = default;

    // False for a null app; otherwise reads its name and version and answers true.
    bool AnalyzeDAWInfo(Steinberg::IHostApplicationW* app);
    // From the first ASCII digit: major up to the first ".", minor up to the next, micro after
    // it, each read as a decimal number. Nothing without the first "."; only major without
    // the second.
    void SetVersionInfoFromString(std::string_view text);
    // 1 when the host's version is greater, -1 when smaller, 0 when equal, part by part,
    // skipping every part asked for that is negative.
    int CompareVersion(int major, int minor, int micro) const;
    // The index of the first ASCII digit; -1 without one.
    static int GetNumberStringIndex(std::string_view text);
    // The product class of a host name: the first entry of the table it contains, ignoring case.
    static int productClassOf(std::string_view name);

    int productClass() const { return productClass_; }
    int majorVersion() const { return major_; }
    int minorVersion() const { return minor_; }
    int microVersion() const { return micro_; }

private:
    int productClass_ = kOtherHost;
    int major_ = -1;
    int minor_ = -1;
    int micro_ = -1;
};
