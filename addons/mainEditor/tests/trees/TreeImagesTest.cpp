// The trees' images: each name gives the picture compiled in under the trees' folder, the same
// one again from the pixmap cache, and a name that is not there gives nothing and stays out of
// the cache.
#include "addons/mainEditor/trees/TreeLinks.h"
#include "testsupport/QtTestApplication.h"

#include <QImage>
#include <QPixmapCache>

#include <gtest/gtest.h>

namespace {

TEST(TreeImages, ANameGivesItsCompiledInPictureOnceDecoded) {
    testApplication();
    QPixmapCache::clear();
    for (const char* name : {"kolq_bak_inf_par_com.png", "kolq_bak_inf_drum_voice.png"}) {
        SCOPED_TRACE(name);
        const QString path = TreeLinks::imagePath(QLatin1String(name));
        const QImage expected(path);
        ASSERT_FALSE(expected.isNull());
        const QPixmap first = TreeLinks::image(QLatin1String(name));
        EXPECT_EQ(first.toImage().convertToFormat(expected.format()), expected);
        QPixmap cached;
        ASSERT_TRUE(QPixmapCache::find(path, &cached));
        EXPECT_EQ(cached.cacheKey(), first.cacheKey());
        EXPECT_EQ(TreeLinks::image(QLatin1String(name)).cacheKey(), first.cacheKey());
    }
    const QString missing = QStringLiteral("kolq_no_such_image.png");
    EXPECT_TRUE(TreeLinks::image(missing).isNull());
    QPixmap none;
    EXPECT_FALSE(QPixmapCache::find(TreeLinks::imagePath(missing), &none));
}

} // namespace
