// The lists of the import and store windows draw their folder icons from the add-on's own
// images: this program links no other add-on's artwork.
#include "addons/import_store/ImportStoreAddOn.h"
#include "addons/import_store/StoreVoiceIEditorExtensions.h"
#include "addons/import_store/StoreVoiceUserBankList.h"
#include "addons/import_store/tests/support/ImportStoreHostFixture.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace addon_test;

namespace {

// Whether the opaque pixels of the piece appear somewhere in the picture, at a left edge up to
// maxX.
bool showsPiece(const QImage& picture, const QImage& piece, int maxX) {
    for (int y = 0; y + piece.height() <= picture.height(); ++y)
        for (int x = 0; x <= maxX && x + piece.width() <= picture.width(); ++x) {
            bool same = true;
            for (int py = 0; same && py < piece.height(); ++py)
                for (int px = 0; same && px < piece.width(); ++px) {
                    const QRgb p = piece.pixel(px, py);
                    same = qAlpha(p) != 255 || picture.pixel(x + px, y + py) == p;
                }
            if (same)
                return true;
        }
    return false;
}

class ListImagesInHost : public ImportStoreHostFixture {};

} // namespace

TEST_F(ListImagesInHost, TheStoreListDrawsItsFolderIconsFromTheAddOnsImages) {
    for (const char* path :
         {":/img/common/kolq_frd.png", ":/img/common/kolq_lin_lib.png",
          ":/img/common/kolq_nsw_lib_check.png", ":/img/common/kolq_nsw_all_open.png",
          ":/img/common/kolq_nsw_all_close.png"})
        EXPECT_FALSE(QImage(QString::fromLatin1(path)).isNull()) << path;
    const QImage folders =
        QImage(QStringLiteral(":/img/common/kolq_frd.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(folders.size(), QSize(15, 36));

    auto* store = openWindow<StoreVoiceIEditorExtensions>(ImportStoreAddOn::VoiceStore, "&Edit",
                                                          "&Store Voice...");
    ASSERT_NE(store, nullptr);
    const QImage shot =
        store->targetList()->libraryList()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    bool drawn = false;
    for (int icon = 0; icon < 4 && !drawn; ++icon)
        drawn = showsPiece(shot, folders.copy(0, 9 * icon, 15, 9), 40);
    EXPECT_TRUE(drawn);
    closeAndDelete(store);
}
