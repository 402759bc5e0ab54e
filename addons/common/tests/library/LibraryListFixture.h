#pragma once

#include "addons/common/library/CLibraryList.h"
#include "testsupport/QtTestApplication.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// One entry of a list a test fills: the item's folder, name and first column text.
struct Entry {
    const char* folder;
    const char* name;
    const char* text = "";
    int group = 0;
    bool checked = false;
    bool checkable = false;
};

struct ListOptions {
    int sortColumn = -1;
    bool multiSelect = false;
    bool commitAtOnce = true;
    int height = 461;
};

// A library list as the panels make it (name width 135, one column 40 wide), 476 wide, shown.
inline std::unique_ptr<CLibraryList> makeList(const ListOptions& options = {}) {
    testApplication();
    auto list = std::make_unique<CLibraryList>(
        nullptr, QStringLiteral("Category/Name"), 135, Qt::AlignLeft | Qt::AlignVCenter,
        options.multiSelect, options.sortColumn, true, options.commitAtOnce);
    list->addColumn(QStringLiteral("No."), 40, Qt::AlignCenter);
    list->resize(476, options.height);
    // A hidden widget hears of its size only when shown, as a panel's list does.
    list->show();
    return list;
}

inline void fill(CLibraryList& list, const std::vector<Entry>& entries) {
    for (const Entry& e : entries)
        list.addItem(QString::fromLatin1(e.folder), QString::fromLatin1(e.name),
                     {QString::fromLatin1(e.text)}, e.group, false, e.checked, e.checkable);
}

// What every line shows: "[name]" for a folder line, the name for an item line.
inline QStringList shownLines(const CLibraryList& list) {
    QStringList lines;
    for (int line = 0; line < list.getLineCount(); ++line) {
        const int folder = list.getFolder(line);
        const int item = list.getItem(line);
        if (folder >= 0)
            lines << QStringLiteral("[%1]").arg(list.folderAt(folder).name);
        else if (item >= 0)
            lines << list.itemAt(item).name;
        else
            lines << QStringLiteral("?");
    }
    return lines;
}

inline QStringList selectedNames(const CLibraryList& list) {
    QStringList names;
    for (int i = 0; i < list.itemCount(); ++i)
        if (list.itemAt(i).selected)
            names << list.itemAt(i).name;
    return names;
}

inline int indexOf(const CLibraryList& list, const char* name) {
    for (int i = 0; i < list.itemCount(); ++i)
        if (list.itemAt(i).name == QLatin1String(name))
            return i;
    return -1;
}

// Delivers the list's timer as Qt would when it runs out; false when it is not running.
inline bool fireTimer(CLibraryList& list, CLibraryList::Timer timer) {
    const int id = list.timerId(timer);
    if (id == 0)
        return false;
    QTimerEvent event(id);
    QCoreApplication::sendEvent(&list, &event);
    return true;
}
