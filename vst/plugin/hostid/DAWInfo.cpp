/*
 * Turns the name and version a host reports into a product class and three version numbers that
 * callers can compare. The constructor runs AnalyzeDAWInfo, which decodes both texts with the
 * host's own unicode flag, looks the name up in the table and splits the version at its dots. What
 * the host does not supply keeps its default, class 6 or -1, so a null app still leaves a usable
 * object.
 */
#include "vst/plugin/hostid/DAWInfo.h"

#include "platform/vst3/extensions/IHostApplicationW.h"
#include "vst/plugin/hostid/CharacterConvert.h"

#include <cstdlib>
#include <string>

namespace {

struct ProductName {
    const char* contained;
    int productClass;
};

// Tested in this order, so the edition names come before the family's own name.
constexpr ProductName kProducts[] = {
    {"Tarsel Vantor", 3}, {"Tarsel Quillam", 3}, {"Tarsel Brenlow", 2}, {"Tarsel Mosslen", 2},
    {"Tarsel Zohrat", 1}, {"Tarsel Vexlund", 0}, {"Tarsel", 4},         {"Morvik", 5},
};

// The copy gives strtol the terminator a view lacks. Parsing stops at the first character that is
// not a digit, so "1 beta" reads as 1.
int numberOf(std::string_view part) {
    return static_cast<int>(std::strtol(std::string(part).c_str(), nullptr, 10));
}

} // namespace

DAWInfo::DAWInfo(Steinberg::IHostApplicationW* app) {
    if (app)
        AnalyzeDAWInfo(app);
}

bool DAWInfo::AnalyzeDAWInfo(Steinberg::IHostApplicationW* app) {
    if (!app)
        return false;
    const bool unicode = app->isUnicodeApplication();
    if (const auto* name = app->getNameW())
        productClass_ = productClassOf(CharacterConvert(name, unicode).getStdString());
    if (const auto* version = app->getVersionW())
        SetVersionInfoFromString(CharacterConvert(version, unicode).getStdString());
    return true;
}

int DAWInfo::productClassOf(std::string_view name) {
    const CharacterConvert text(name.data(), static_cast<int>(name.size()));
    // The first match wins: "Tarsel Vexlund 7" gives 0, while testing "Tarsel" earlier would give
    // 4.
    for (const ProductName& product : kProducts)
        if (text.IsContainedInString(product.contained, true))
            return product.productClass;
    return kOtherHost;
}

void DAWInfo::SetVersionInfoFromString(std::string_view text) {
    const int start = GetNumberStringIndex(text);
    if (start < 0)
        return;
    const std::string_view rest = text.substr(static_cast<std::size_t>(start));
    const std::size_t firstDot = rest.find('.');
    if (firstDot == std::string_view::npos)
        return;
    // An empty part leaves its field as it was: "7..2" sets major 7 and micro 2 and does not touch
    // minor.
    auto setPart = [](int& field, std::string_view part) {
        if (!part.empty())
            field = numberOf(part);
    };
    setPart(major_, rest.substr(0, firstDot));
    const std::string_view afterFirst = rest.substr(firstDot + 1);
    const std::size_t secondDot = afterFirst.find('.');
    if (secondDot == std::string_view::npos)
        return;
    setPart(minor_, afterFirst.substr(0, secondDot));
    setPart(micro_, afterFirst.substr(secondDot + 1));
}

int DAWInfo::CompareVersion(int major, int minor, int micro) const {
    const int asked[] = {major, minor, micro};
    const int host[] = {major_, minor_, micro_};
    // The first differing part decides. Asked for 7, 5, -1, a host at 7.5.3 gives 0 because micro
    // is skipped, and one at 7.4.9 gives -1 at the minor part.
    for (int i = 0; i < 3; ++i) {
        if (asked[i] < 0)
            continue;
        if (host[i] > asked[i])
            return 1;
        if (host[i] < asked[i])
            return -1;
    }
    return 0;
}

int DAWInfo::GetNumberStringIndex(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] >= '0' && text[i] <= '9')
            return static_cast<int>(i);
    return -1;
}
