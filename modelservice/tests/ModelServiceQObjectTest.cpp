/*
 * Checks the Qt object of the model service in two roles. As a document it answers the host's
 * save, load and status calls without storing or reading anything. As the receiver of model
 * changes it belongs to the Qt thread, whichever thread constructed it, so a change made on a
 * worker thread reaches a bound view once events run. The tests create the object themselves,
 * through installQtObject() or with new.
 */
#include "modelservice/tests/support/ServedModelFixture.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace Words;

class ModelServiceQObjectTest : public ServedModelFixture {
protected:
    ModelServiceQObjectTest() { withQtObject = false; }
};

TEST_F(ModelServiceQObjectTest, IsADocumentThatHoldsNothing) {
    api->installQtObject();
    ModelServiceQObject* object = api->qself();
    EXPECT_EQ(object->metaObject()->className(), QByteArray("ModelServiceQObject"));
    // qt_metacast() returns a void pointer, so the cast back is valid only if it already points at
    // the document base. The comparison with the compiler's own conversion checks that adjustment.
    auto* document = static_cast<NS_Utilities_vst_rack_qx::TDocuSaveLoad*>(
        object->qt_metacast("NS_Utilities::TDocuSaveLoad"));
    ASSERT_EQ(document, static_cast<NS_Utilities_vst_rack_qx::TDocuSaveLoad*>(object));
    EXPECT_EQ(document->DSL_moduleName(), QStringLiteral("KORAL-RACK QX Editor"));
    EXPECT_STREQ(document->DSL_hostAppName(), "KORAL-RACK QX Editor");
    EXPECT_EQ(document->DSL_newSession(), S_OK);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream stream(&buffer);
    EXPECT_EQ(document->DSL_saveViaStream(stream, 0), S_OK);
    EXPECT_EQ(buffer.size(), 0);
    // Four bytes now lie ahead of position 0, so a load that consumed anything would move the
    // position.
    buffer.write("kept");
    buffer.seek(0);
    EXPECT_EQ(document->DSL_loadViaStream(stream, 0), S_OK);
    EXPECT_EQ(buffer.pos(), 0);
    QString path = QStringLiteral("/tmp/a.H5E");
    document->DSL_updateDocumentStatus(path);
    document->DSL_eraseCurrentDocument(0);
    EXPECT_FALSE(document->DSL_documentSaved());
    EXPECT_FALSE(document->DSL_documentDirty());
}

// Made on another thread, it moves itself to the Qt thread, where its commits run.
TEST_F(ModelServiceQObjectTest, MadeOnAnotherThreadItServesTheQtThread) {
    ModelServiceQObject* object = nullptr;
    std::thread maker([&] { object = new ModelServiceQObject(api); });
    maker.join();
    EXPECT_EQ(object->thread(), application.thread());
    delete object;

    std::thread installer([this] { api->installQtObject(); });
    installer.join();
    TestView& view = bind(QStringLiteral("FEkMultiPartParam8/kVolume"), 9);
    view.calls.clear();
    std::thread model([this] { part(9).set(99, kVolume, false); });
    model.join();
    ASSERT_TRUE(runEventsUntil([&] { return !view.calls.empty(); }));
    EXPECT_EQ(view.calls[0].value, 99);
}

} // namespace
