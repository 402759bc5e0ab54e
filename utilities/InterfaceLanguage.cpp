#include "utilities/InterfaceLanguage.h"

#include <atomic>

namespace NS_Utilities_vst_rack_qx {

namespace {

std::atomic<bool> s_isLanguageJp{false};

} // namespace

bool isLanguageJp() {
    return s_isLanguageJp.load(std::memory_order_relaxed);
}

void setIsLanguageJp(bool japanese) {
    s_isLanguageJp.store(japanese, std::memory_order_relaxed);
}

} // namespace NS_Utilities_vst_rack_qx
