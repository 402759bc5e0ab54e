#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"

namespace {

// The favourites file of the content service, in the instance's user template.
constexpr const char* kFavoritesFile = "/contents/current/favorite.fvt";

} // namespace

QString J5VIMemAPI_vst_rack_qx::favoritesPath() const {
    return userTemplateFolder() + QLatin1String(kFavoritesFile);
}

bool J5VIMemAPI_vst_rack_qx::getFavoriteData(std::vector<char>& out) const {
    J5VAssistant_vst_rack_qx::getContentsData(favoritesPath().toLocal8Bit().constData(), &out);
    return true;
}

bool J5VIMemAPI_vst_rack_qx::setFavoriteData(const std::vector<char>& data) {
    const QByteArray path = favoritesPath().toLocal8Bit();
    // The file is registered anew: no bytes, no favourites.
    J5VAssistant_vst_rack_qx::removeContents(path.constData());
    if (!data.empty())
        J5VAssistant_vst_rack_qx::appendContents(path.constData(), data.data(), data.size(), false);
    // The content service reads the favourites again.
    if (J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant())
        assistant->reloadConfiguration();
    return true;
}
