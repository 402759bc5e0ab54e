// One editor, opened by default, that fills itself with the colour of a value it reads through
// the memory API it was given. The value is read again on every paint and the window repaints
// now and then, so that a document opened after the window appeared shows as well.
#include "vst/standalone/tests/addon/ValueAddOn.h"

#include "addons/common/ComAddOnBase.h"
#include "memapi/IMemAPI.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kRepaintMs = 100;

class ValueWindow : public QWidget {
public:
    explicit ValueWindow(const QPointer<QObject>& alive, IMemAPI* api) : alive(alive), api(api) {
        setFixedSize(value_addon::kWidth, value_addon::kHeight);
        setWindowTitle(QStringLiteral("Value"));
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        timer->start(kRepaintMs);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!alive || !api) {
            painter.fillRect(rect(), Qt::black);
            return;
        }
        const int value = api->MAPI_getIndParam(value_addon::kElement, value_addon::kParam,
                                                value_addon::kChannel, false, nullptr);
        painter.fillRect(rect(), value_addon::colourOf(value));
    }

private:
    // The memory API's signal object: gone when the API is.
    QPointer<QObject> alive;
    IMemAPI* api;
};

class ValueAddOn : public ComAddOnBase {
public:
    HRESULT GP_initialize(IMemAPI* memApi, IClientServices*) override {
        api = memApi;
        return S_OK;
    }
    HRESULT GP_terminate() override { return S_OK; }
    HRESULT GP_uiEvent(unsigned) override { return S_OK; }
    int GP_editorCount(int*) override { return 1; }
    TGP_Information* GP_inforamtion(int index, int*) override {
        if (index != 1)
            return nullptr;
        auto* info = new TGP_Information(kGuid);
        info->flags = kGPReuseWindow | kGPOpenByDefault;
        return info;
    }
    QWidget* GP_create(int subId, int*) override {
        if (subId != 1 || !api)
            return nullptr;
        return new ValueWindow(api->MAPI_qself(), api);
    }
    void* GP_extension(QWidget*, int*) override { return nullptr; }

private:
    static inline const QUuid kGuid{QStringLiteral("{5b0e2c71-3f4a-4d8e-9c61-7a2d9e4b1f03}")};
    IMemAPI* api = nullptr;
};

} // namespace

extern "C" __attribute__((visibility("default"))) IGenericEditorPluginInterface* j5v_factory() {
    return new ValueAddOn;
}
