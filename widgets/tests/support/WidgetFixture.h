#pragma once

#include "cma/send/addresses/SX.h"
#include "cma/tests/support/ParameterChangeMessage.h"
#include "modelservice/tests/support/ServedModelFixture.h"
#include "widgets/frames/CBgFrame.h"

#include <QRect>
#include <QString>

#include <memory>

// Controls of the widget library on a form over the served parameter model: bound by their named
// addresses through the model service, whose edits reach the instrument's bytes at the
// recording bridge. The form is shown, so that simulated input reaches the controls.
class WidgetFixture : public ServedModelFixture {
protected:
    static constexpr int kPart = 3;

    void SetUp() override {
        ServedModelFixture::SetUp();
        form->setGeometry(0, 0, 320, 200);
        form->show();
    }
    void TearDown() override {
        form.reset();
        ServedModelFixture::TearDown();
    }

    // A control on the form with its named address; bind() binds the whole form.
    template <class Control> Control& add(const QString& address, const QRect& geometry) {
        auto* control = new Control(form.get());
        control->setGeometry(geometry);
        control->setNamedAddress(address);
        control->show();
        return *control;
    }
    // Binds every control of the form to the part and forgets what the binding sent.
    void bind(int part = kPart) {
        api->MAPI_assignServer(form.get(), part);
        bridge.clear();
    }
    int value(const TMemProxy_vst_rack_qx& proxy) const {
        return api->MAPI_getIndParam(proxy.element(), proxy.param(), proxy.channel(), false,
                                     nullptr);
    }
    // Changes the part's volume as a message from the instrument does.
    void receiveVolume(int part, int v) {
        const krqx::test::Bytes message = partVolumeChange(part, v);
        assistant->receiveSystemExclusive(static_cast<unsigned int>(message.size()), message.data(),
                                          kFromInstrument, 0);
    }
    static krqx::test::Bytes partVolumeChange(int part, int v) {
        const unsigned char* address = CMA_vst_rack_qx::SX::MLT::MP_VOLUME;
        return krqx::test::makerMessage(0x10, {address[0], static_cast<unsigned char>(part),
                                               address[2], static_cast<unsigned char>(v)});
    }

    std::unique_ptr<CBgFrame> form = std::make_unique<CBgFrame>();

private:
    // What the console passes as the origin of messages from the instrument.
    static constexpr unsigned int kFromInstrument = 7;
};

inline const QString kVolumeAddress = QStringLiteral("FEkMultiPartParam8/kVolume");
inline const QString kModeAddress = QStringLiteral("00kEditorState/kMode");
