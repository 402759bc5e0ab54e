// The right-button menus of the import and store lists, opened on the real windows in the host.
#include "addons/import_store/ImportIEditorExtensions.h"
#include "addons/import_store/ImportList.h"
#include "addons/import_store/ImportStoreAddOn.h"
#include "addons/import_store/ImportUserBankList.h"
#include "addons/import_store/StoreVoiceIEditorExtensions.h"
#include "addons/import_store/StoreVoiceUserBankList.h"
#include "addons/import_store/tests/support/ImportStoreHostFixture.h"
#include "widgets/buttons/CRadioButton.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QTranslator>

#include <functional>

#include <gtest/gtest.h>

using namespace addon_test;

namespace {

// One menu entry as the user sees it. The defaulted comparison covers both the text and the
// enabled state, so comparing two Entries vectors checks a menu's order, wording and greyed
// entries at once.
struct Entry {
    QString text;
    bool enabled;
    bool operator==(const Entry&) const = default;
};
using Entries = std::vector<Entry>;
// Separators are kept in the list under this marker, so a missing or misplaced one fails the
// comparison and the positions used to choose an entry stay those of menu->actions().
const Entry kSeparator{QStringLiteral("|"), true};

class ListMenusInHost : public ImportStoreHostFixture {
protected:
    // Right-clicks the list and reads the menu that opens; then runs inside on it (choosing an
    // entry, say) or closes it.
    static Entries rightClick(QWidget* list, const std::function<void(QMenu*)>& inside = {}) {
        Entries entries;
        // Set up before the event is sent: the menu runs its own event loop inside the list's
        // handler, so code after sendEvent() would not run until the menu had closed. The zero
        // timer fires inside that loop.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            // Read before inside runs, since choosing an entry may change what is enabled.
            for (QAction* a : menu->actions())
                entries.push_back(a->isSeparator() ? kSeparator : Entry{a->text(), a->isEnabled()});
            // inside has to close the menu itself; it is closed here only when no inside was
            // given, and while it stays open sendEvent() does not return.
            if (inside)
                inside(menu);
            else
                menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(40, 60),
                                list->mapToGlobal(QPoint(40, 60)));
        QCoreApplication::sendEvent(list, &event);
        return entries;
    }
};

TEST_F(ListMenusInHost, TheUserBankListsOfferOnlyAllOpenAndAllClose) {
    auto* store = openWindow<StoreVoiceIEditorExtensions>(ImportStoreAddOn::VoiceStore, "&Edit",
                                                          "&Store Voice...");
    ASSERT_NE(store, nullptr);
    CLibraryList* list = store->targetList()->libraryList();
    const Entries expected{{QStringLiteral("All &Open"), true},
                           {QStringLiteral("All C&lose"), true}};
    // Choosing "All Open" opens every folder; a second request while the menu runs opens none.
    bool secondOpened = true;
    EXPECT_EQ(rightClick(list,
                         [&](QMenu* menu) {
                             QContextMenuEvent again(QContextMenuEvent::Mouse, QPoint(40, 60),
                                                     list->mapToGlobal(QPoint(40, 60)));
                             QCoreApplication::sendEvent(list, &again);
                             // A second menu would show up as another active popup or as a child
                             // of the first. The flag starts as true, so the check also fails if
                             // this function never ran.
                             secondOpened = QApplication::activePopupWidget() != menu ||
                                            menu->findChildren<QMenu*>().size() > 0;
                             menu->actions().first()->trigger();
                             menu->close();
                         }),
              expected);
    EXPECT_FALSE(secondOpened);
    for (int f = 0; f < list->folderCount(); ++f)
        EXPECT_TRUE(list->folderAt(f).open) << f;
    EXPECT_EQ(rightClick(list,
                         [](QMenu* menu) {
                             // Entry 1 is "All C&lose"; the folders are open from the step before,
                             // so finding them closed shows that the entry did it.
                             menu->actions().at(1)->trigger();
                             menu->close();
                         }),
              expected);
    for (int f = 0; f < list->folderCount(); ++f)
        EXPECT_FALSE(list->folderAt(f).open) << f;
    closeAndDelete(store);

    auto* import =
        openWindow<ImportIEditorExtensions>(ImportStoreAddOn::Import, "&File", "&Import...");
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(rightClick(import->userBankList()->libraryList()), expected);
    closeAndDelete(import);
}

TEST_F(ListMenusInHost, TheImportListsMenuGreysTheViewShownAndSwitchesToTheOther) {
    auto* import =
        openWindow<ImportIEditorExtensions>(ImportStoreAddOn::Import, "&File", "&Import...");
    ASSERT_NE(import, nullptr);
    ImportList* voices = import->importList();
    ASSERT_EQ(voices->currentView(), ImportList::CategoryView);
    // The view on show is the greyed entry, so the two expected menus differ in the last two
    // flags.
    const auto entries = [](bool categoryShown) {
        return Entries{{QStringLiteral("All &Open"), true},
                       {QStringLiteral("All C&lose"), true},
                       kSeparator,
                       {QStringLiteral("C&ategory"), !categoryShown},
                       {QStringLiteral("&Bank"), categoryShown}};
    };
    EXPECT_EQ(rightClick(voices->currentList(),
                         [](QMenu* menu) {
                             // The separator counts as an action too, at position 2, which puts
                             // "C&ategory" at 3 and "&Bank" at 4.
                             menu->actions().at(4)->trigger();
                             menu->close();
                         }),
              entries(true));
    EXPECT_EQ(voices->currentView(), ImportList::BankView);
    // The window's own view button has to follow a change made through the menu.
    EXPECT_TRUE(import->buttonBank->isChecked());
    EXPECT_EQ(rightClick(voices->currentList(),
                         [](QMenu* menu) {
                             menu->actions().at(3)->trigger();
                             menu->close();
                         }),
              entries(false));
    EXPECT_EQ(voices->currentView(), ImportList::CategoryView);
    closeAndDelete(import);
}

// The menus' texts are looked up in the translation context they are marked in, "QObject".
TEST_F(ListMenusInHost, TheMenuTextsAreTranslatedInTheirMarkedContext) {
    class Translation : public QTranslator {
    public:
        // A translator with no file loaded counts as empty, and installTranslator() returns false
        // for one; this override lets the installation succeed.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* text, const char*, int) const override {
            if (qstrcmp(context, "QObject") == 0 && qstrcmp(text, "All &Open") == 0)
                return QStringLiteral("Alle &\u00f6ffnen");
            // A null string means that no translation was found, so Qt falls back to the source
            // text. A lookup in a context other than "QObject" therefore gives the English text
            // and fails the test.
            return {};
        }
    };
    Translation translation;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translation));
    auto* store = openWindow<StoreVoiceIEditorExtensions>(ImportStoreAddOn::VoiceStore, "&Edit",
                                                          "&Store Voice...");
    ASSERT_NE(store, nullptr);
    const Entries entries = rightClick(store->targetList()->libraryList());
    QCoreApplication::removeTranslator(&translation);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().text, QStringLiteral("Alle &\u00f6ffnen"));
    closeAndDelete(store);
}

} // namespace
