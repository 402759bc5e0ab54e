#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"

#include <QObject>
#include <QString>

// Binds a line edit to a name stored in parameters of four 8-bit characters each, the first
// character in the most significant byte: a short name is one parameter, a long name four. The
// name is shown whenever one of its parameters changes, at most once per turn of the Qt event
// loop, and the edited text is written back when the user confirms it. Its Qt class name is
// "TNameObserver". Qt thread only, but for process, which any thread may call.
class TNameObserver : public QObject, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)

public:
    // Follows the named address from its param on for charCount / 4 parameters.
    TNameObserver(QObject* parent, QString name, int firstChar, int charCount);

    // An observer of the line edit's name, 16 characters or 4, as the line edit's child: the
    // line edit's returnPressed() and, when it has them, acceptEdit() write the text,
    // abortEdit() reloads the name, and every name change sets the line edit's text. Null for
    // a null line edit.
    static TNameObserver* CreateAndConnect(QObject* lineEdit, const QString& name, bool longName);

    // Registers the name's parameters, reads the name and announces it, when bound.
    void connectMemAPI() override;
    void disconnectMemAPI() override;

    // Whether characters beyond the text are written as blanks (the default) or as 0.
    void setFillWithBlanks(bool blanks) { fillWithBlanks = blanks; }

public slots:
    // A change (operation 0) announces the name at the next turn of the Qt event loop.
    void process(const unsigned char* rawData, int operation, unsigned int extra) override;
    void setLongName(QString v);
    void setShortName(QString v);
    // The parent line edit's text as the name; the line edit loses the keyboard focus.
    void setShortNameFromParent();
    void setLongNameFromParent();
    // Writes a changed name (a short name only to a short-name observer) and announces it.
    void setName(bool bShortName, QString v);
    QString getName();
    // Announces the name as the parameters hold it.
    void reloadValues();

signals:
    void nameChange(bool bShortName, const QString& v);
    void nameChange(const QString& v);

private:
    static void emitChanges_bridge(QObject* target);
    void emitChanges();
    // Reads the name from the parameters; a changed name is stored and, when announce is set,
    // announced.
    void doReloadValues(bool announce);
    // Counts an announcement and posts the one that serves every count until it runs.
    void postChanges();
    void setNameFromParent(bool shortName);
    template <typename Register> void forEachKey(Register registerKey);

    unsigned char first;
    unsigned char count;
    int pending = 0;
    QString currentName;
    bool fillWithBlanks = true;
};

using TNameObserver_vst_rack_qx = TNameObserver;
