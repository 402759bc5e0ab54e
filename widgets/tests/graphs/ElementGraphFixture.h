#pragma once

#include "widgets/graphs/CGraphEdit.h"
#include "widgets/tests/support/DeviceFormFixture.h"

#include <QImage>

#include <vector>

// Graph editors of the element pages on the first element of the first part (the one the
// instrument's element messages address), bound by the device memory API.
class ElementGraphFixture : public DeviceFormFixture {
protected:
    static constexpr short kElement = 63; // kVoiceElementParam8, element 0
    static constexpr short kEditedPart = 0;

    void bind() {
        ASSERT_EQ(api->MAPI_assignServerPart(form.get(), kEditedPart), S_OK);
        settle();
    }
    // Lets posted changes arrive and forgets what was sent.
    void settle() {
        QCoreApplication::processEvents();
        api->written.clear();
    }
    void set(short param, int v) {
        api->MAPI_setIndParam(kElement, param, kEditedPart, v, ~0u, IMemAPI::kPostNotify);
    }
    int get(short param) const {
        return api->MAPI_getIndParam(kElement, param, kEditedPart, false, nullptr);
    }
    int maximum(short param) const {
        return api->MAPI_getIndParamMax(kElement, param, kEditedPart, nullptr);
    }
    int minimum(short param) const {
        return api->MAPI_getIndParamMin(kElement, param, kEditedPart, nullptr);
    }
    // A change of element 0's parameter as the instrument sends it.
    void receive(const unsigned char* address, const krqx::test::Bytes& data) {
        DeviceFormFixture::receive(krqx::test::parameterChange(address[0], 0, address[2], data));
        QCoreApplication::processEvents();
    }
    // The handles' places after a paint.
    static std::vector<QPoint> placed(CGraphEdit& graph) {
        graph.repaint();
        std::vector<QPoint> points;
        for (const CGraphEdit::GraphPoint& p : graph.points())
            points.emplace_back(p.xPos, p.yPos);
        return points;
    }
    static QImage picture(QWidget& graph) {
        QImage image(graph.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        graph.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
};
