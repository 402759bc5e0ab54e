#pragma once

#include <QPixmap>
#include <QString>

#include "addons/effects/toolkit/drawing/YBitmapImp.h"

// One image of an effect's resources (":/img/..."). An image that does not load is empty
// (0 by 0) and draws nothing.
class YJ5VBitmapImp : public YBitmapImp {
public:
    YJ5VBitmapImp(std::int64_t resourceID, const QString& name)
        : resourceID_(resourceID), image_(name) {}

    std::int64_t GetResourceID() const override { return resourceID_; }
    std::int64_t GetWidth() const override { return image_.width(); }
    std::int64_t GetHeight() const override { return image_.height(); }
    const QPixmap& pixmap() const { return image_; }

private:
    std::int64_t resourceID_;
    QPixmap image_;
};
