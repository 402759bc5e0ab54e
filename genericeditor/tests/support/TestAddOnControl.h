#pragma once

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QSize>
#include <QString>
#include <QUuid>

class IClientServices;
class IMemAPI;
class QWidget;

// One editor of a test add-on, as the test describes it.
struct TestEditorSpec {
    QUuid guid;
    // Null: the record has no menu path.
    QString menuPath;
    quint16 menuOrder = 2200;
    quint16 menuSubOrder = 2200;
    quint16 flags = 1;
    int menuId = -1;
    int menuItemId = -1;
    int subId = 0;
    int selectSubId = 0;
    QSize size{240, 160};
    QKeySequence shortcut;
    QColor colour{40, 90, 140};
    // The add-on answers no record for this index.
    bool noRecord = false;
};

// What a test add-on lets the test set and see, reached through GP_queryInterface with
// kTestAddOnControlId. Its editor windows keep their private state in the dynamic property
// "testState" and count their EX_postInitialize calls in "postInitialized".
class TestAddOnControl {
public:
    virtual void setEditors(const QList<TestEditorSpec>& editors) = 0;
    // The file name of the library the add-on was loaded from.
    virtual QString fileName() const = 0;
    virtual int initializeCalls() const = 0;
    virtual IMemAPI* initializedApi() const = 0;
    virtual IClientServices* initializedServices() const = 0;
    // Records handed out, and those not yet given back.
    virtual int recordsGiven() const = 0;
    virtual int recordsOutstanding() const = 0;
    virtual QList<unsigned> uiEvents() const = 0;
    // For each event, whether the host's "&Windows" menu (id 80) existed then.
    virtual QList<bool> windowsMenuAtEvents() const = 0;
    virtual int executed() const = 0;
    virtual int windowsCreated() const = 0;
    // Forgets the events recorded so far, so that a long run keeps no growing record.
    virtual void clearEvents() = 0;

protected:
    ~TestAddOnControl() = default;
};

inline const QUuid kTestAddOnControlId{"{5b0f3f7e-1d2c-4e61-9a3b-2f1c6a7d8e90}"};
