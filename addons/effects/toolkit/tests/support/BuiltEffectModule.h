#pragma once

#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <set>
#include <string>

namespace effect_test {

// What a built effect module answers the host: its entry, its editors' records (class id in
// RFC 4122 byte order and name) and the refusal of an index past its placements; the
// level-meter filter's memory hooks when it has them; and that it offers the host these and
// nothing else (the toolkit it carries stays its own).
struct BuiltEffectModule {
    const char* path;
    const char* rfc4122Hex;
    const char* name;
    int editors;
    bool memoryHooks;
};

// The names of the symbols a module exports, as binutils' nm reads its dynamic symbol table: the
// defined ones of global binding. (The linker may leave a local entry there, such as the typeinfo
// of a Qt class whose library versions its own copy; nm writes a local symbol's letter in lower
// case, and the dynamic linker binds nothing to it.)
inline std::set<std::string> exportedSymbolsOf(const char* path) {
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                    QString::fromLocal8Bit(path)});
    EXPECT_TRUE(nm.waitForFinished(30000));
    EXPECT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    std::set<std::string> names;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3 && fields[1].size() == 1 &&
            (QChar::fromLatin1(fields[1][0]).isUpper() || fields[1] == "u"))
            names.insert(fields[2].toStdString());
    }
    return names;
}

inline void checkBuiltEffectModule(const BuiltEffectModule& m) {
    SCOPED_TRACE(m.path);
    void* module = dlopen(m.path, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto* factory =
        reinterpret_cast<IGenericEditorPluginInterface* (*)()>(dlsym(module, "j5v_factory"));
    ASSERT_NE(factory, nullptr);
    IGenericEditorPluginInterface* addOn = factory();
    int code = -1;
    EXPECT_EQ(addOn->GP_editorCount(&code), m.editors);
    for (int index = 1; index <= m.editors; ++index) {
        TGP_Information* record = addOn->GP_inforamtion(index, &code);
        ASSERT_NE(record, nullptr) << index;
        EXPECT_EQ(record->guid.toRfc4122(), QByteArray::fromHex(m.rfc4122Hex));
        ASSERT_NE(record->title, nullptr);
        EXPECT_EQ(*record->title, QLatin1String(m.name));
        addOn->GP_releaseInformation(record);
    }
    EXPECT_EQ(addOn->GP_inforamtion(m.editors + 1, &code), nullptr);
    EXPECT_EQ(static_cast<unsigned>(code), 0x80000008u);
    EXPECT_EQ(addOn->Release(), 0u);

    // Under the names their argument types decorate.
    auto* getMem = reinterpret_cast<void* (*)(unsigned long)>(dlsym(module, "_Z6GetMemm"));
    auto* releaseMem = reinterpret_cast<void (*)(void*)>(dlsym(module, "_Z10ReleaseMemPv"));
    EXPECT_EQ(getMem != nullptr && releaseMem != nullptr, m.memoryHooks);
    if (getMem != nullptr && releaseMem != nullptr) {
        void* block = getMem(64);
        EXPECT_NE(block, nullptr);
        releaseMem(block);
    }
    dlclose(module);

    std::set<std::string> expected{"j5v_factory"};
    if (m.memoryHooks)
        expected.insert({"_Z6GetMemm", "_Z10ReleaseMemPv"});
    std::set<std::string> extra = exportedSymbolsOf(m.path);
    for (const std::string& name : expected)
        EXPECT_EQ(extra.erase(name), 1u) << name << " is not exported";
    EXPECT_TRUE(extra.empty()) << extra.size() << " more symbols exported, the first "
                               << *extra.begin();
}

} // namespace effect_test
