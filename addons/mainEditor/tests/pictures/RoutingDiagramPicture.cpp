// Writes the routing diagram in the multi-common, normal voice, drum voice and network-input
// types, each with levels, switches and wiring given, stacked in one window under captions, for a
// person to look at.
#include "addons/mainEditor/editors/effect/EffectConnection.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "testsupport/WindowPicture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>

#include <cstdio>
#include <functional>

namespace {

constexpr int kCaption = 16;
constexpr int kRow = kCaption + 94 + 6;

struct Scene {
    const char* caption;
    EffectConnection::Type type;
    std::function<void(EffectConnection&)> values;
};

void commonLevels(EffectConnection& d) {
    d.setChorusToReverb(30);
    d.setChorusPan(20);
    d.setReverbPan(110);
    d.setChorusReturn(100);
    d.setReverbReturn(64);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (pictureFolder(argc, argv, "main_editor_routing_picture").isEmpty())
        return 2;
    const Scene scenes[] = {
        {"multi common: C>R 30, pans 20 / 110, returns 100 / 64", EffectConnection::TypeMultiCommon,
         commonLevels},
        {"normal voice: elements 1, 3, 4 on, outputs 0/1/2, sends 127 / 40, insertion connection "
         "1, part 1",
         EffectConnection::TypeNormalVoice,
         [](EffectConnection& d) {
             commonLevels(d);
             for (int e : {0, 2, 3})
                 d.setElementSw(e, true);
             for (int e = 0; e < 8; ++e)
                 d.setElementOut(e, e % 3);
             d.setSendChorus(127);
             d.setSendReverb(40);
             d.setEffectConnection(1);
             d.setInsertionEffectSw(true);
         }},
        {"drum voice: key C#-1 on, output 2, key sends 90 / 10, insertion sends 50 / 120, "
         "insertion off",
         EffectConnection::TypeDrumVoice,
         [](EffectConnection& d) {
             commonLevels(d);
             d.setDrumKeyName(QStringLiteral("C#-1"));
             d.setDrumKeySw(true);
             d.setDrumKeyOut(2);
             d.setDrumKeySendChorus(90);
             d.setDrumKeySendReverb(10);
             d.setInsEfSendChorus(50);
             d.setInsEfSendReverb(120);
             d.setSendChorus(64);
             d.setSendReverb(127);
             d.setInsertionEffectSw(false);
         }},
        {"drum voice: insertion connection 0 (parallel)", EffectConnection::TypeDrumVoice,
         [](EffectConnection& d) {
             commonLevels(d);
             d.setEffectConnection(0);
             d.setInsertionEffectSw(true);
         }},
        {"normal voice: insertion connection 2 (B then A)", EffectConnection::TypeNormalVoice,
         [](EffectConnection& d) {
             commonLevels(d);
             d.setEffectConnection(2);
             d.setInsertionEffectSw(true);
         }},
        {"network input: sends 20 / 100", EffectConnection::TypeHBusInput,
         [](EffectConnection& d) {
             commonLevels(d);
             d.setSendChorus(20);
             d.setSendReverb(100);
         }},
    };
    QWidget window;
    window.setStyleSheet(QStringLiteral("background: #303030; color: white;"));
    window.resize(720, kRow * int(std::size(scenes)));
    int y = 0;
    for (const Scene& scene : scenes) {
        auto* caption = new QLabel(QString::fromUtf8(scene.caption), &window);
        caption->setGeometry(8, y, 710, kCaption);
        auto* diagram = new EffectConnection(&window);
        diagram->move(8, y + kCaption);
        diagram->setType(scene.type);
        scene.values(*diagram);
        y += kRow;
    }
    window.show();
    QApplication::processEvents();
    const QByteArray file =
        QFile::encodeName(QString::fromLocal8Bit(argv[1]) + "/routing-diagram.png");
    return window_picture::write(window_picture::capture(window), file.constData()) ? 0 : 1;
}
