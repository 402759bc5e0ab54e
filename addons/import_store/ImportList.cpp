/*
 * Shows one file's voices in two lists, by bank and by category, with a record list beside each.
 * Row n of a list is record n of the same view, so each added item must be matched by one appended
 * record, in the same order. Reading a file fills both views through addVoice(); queries, search
 * and drags then go by the current view. An index therefore means something just in the view it
 * came from: one voice can have different rows in the two, and two rows in the category view.
 */
#include "addons/import_store/ImportList.h"
#include "addons/import_store/FormControls.h"

#include "addons/import_store/ImportDragPayload.h"
#include "addons/import_store/ImportStoreEventFilters.h"
#include "addons/import_store/UserBankList.h"
#include "addons/import_store/VoiceCategory.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "utilities/dialogs/NestedLoopRuns.h"
#include "utilities/text/FontFunctions.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QStackedWidget>

#include <map>
#include <string>

const QString ImportList::NoVoiceName = QStringLiteral("---");
const QString ImportList::NoCategory = QStringLiteral("---");

namespace {

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr short kVoiceCategory = 59;
const QColor kDragBand(34, 113, 169);

// The mixing voices' content numbers all belong to one bank select (63, 60).
void bankSelectOf(unsigned int content, unsigned int* msb, unsigned int* lsb) {
    // The mask covers 0x3F8000 to 0x3FFFFF: 0x3FA005 gives (63, 60), although its own middle byte
    // is 160. Below that range the bytes are taken as they are, so 0x3F0805 gives (63, 8).
    if ((content & 0xFFFF8000u) == 0x3F8000u) {
        *msb = 63;
        *lsb = 60;
        return;
    }
    *msb = (content >> 16) & 0xFF;
    *lsb = (content >> 8) & 0xFF;
}

CLibraryList_vst_rack_qx* makeView(QStackedWidget* stack, const QString& title, bool multi,
                                   int sort) {
    auto* list = new CLibraryList_vst_rack_qx(stack, title, 135, Qt::AlignLeft | Qt::AlignVCenter,
                                              multi, sort, false, true);
    list->hide();
    // The size is read once, here, so the stack must have its geometry before a view is made.
    list->setFixedSize(stack->size());
    return list;
}

// A plain function, since the list calls back through a function pointer. It finds its owner by
// going up from the list to the stack and from there to the ImportList, and does nothing if the
// parents are not these.
void dragVoiceCallback(CLibraryList* list) {
    QWidget* stack = list->parentWidget();
    if (auto* owner = qobject_cast<ImportList*>(stack ? stack->parentWidget() : nullptr))
        owner->dragVoice();
}

} // namespace

ImportList::ImportList(QWidget* parent, J5VIMemAPI_vst_rack_qx* memapi, ListView start)
    : QWidget(parent), controls(LibraryListControls::create(this, 478)), api(memapi), view(start) {
    import_store_form::setupFormWidget(this, "importList", {491, 461});
    // A child of the list, so it goes with it whoever deletes the list first.
    menuFilter = new CImportEventFilter(this, this);
    stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("stack"));
    stack->setGeometry(0, 0, 476, 461);
    NS_Utilities_vst_rack_qx::adjustFont(this);

    CLibraryList* bank = makeView(stack, QStringLiteral("Bank/Name"), true, -1);
    // The columns stand in the order in which addVoice() lists its texts; the first column, with
    // the folder and the name, is made by the list itself. A column moved here must be moved there
    // too.
    bank->addColumn(QStringLiteral("No."), 24, kRight);
    bank->addColumn(QStringLiteral("Category"), 103, kCentred);
    bank->addColumn(QStringLiteral("Sub"), 90, kCentred);
    bank->addColumn(QStringLiteral("2nd"), 68, kCentred);
    CLibraryList* category = makeView(stack, QStringLiteral("Category/Name"), false, 1);
    category->addColumn(QStringLiteral("Sub"), 90, kCentred);
    category->addColumn(QStringLiteral("2nd"), 92, kCentred);
    category->addColumn(QStringLiteral("Bank"), 79, kCentred);
    category->addColumn(QStringLiteral("No."), 24, kRight);
    lists[BankView] = bank;
    lists[CategoryView] = category;
    for (CLibraryList* list : {bank, category}) {
        list->dragStartFunc = &dragVoiceCallback;
        connect(list, &CLibraryList::selectChanged, this, &ImportList::selectChanged);
        stack->addWidget(list);
        list->installEventFilter(menuFilter);
    }
    // The view's value serves as the stack index, so the order of adding, bank before category,
    // has to agree with the ListView values.
    stack->setCurrentIndex(view);
}

CLibraryList_vst_rack_qx* ImportList::getLibraryList(int which) const {
    // Whatever is not CategoryView counts as the bank view, so no value reaches past the array.
    return lists[which == CategoryView ? CategoryView : BankView].data();
}

const QList<ImportList::VoiceProgram>& ImportList::getVoiceProgramList(int which) const {
    return programs[which == CategoryView ? CategoryView : BankView];
}

// Replaces the contents of both views by the voices of a file. The old ones are dropped before the
// new file is tried, so after a failure the lists hold no voices and no file is remembered.
bool ImportList::makeListFromFile(const QString& path) {
    file.clear();
    for (int v : {BankView, CategoryView}) {
        programs[v].clear();
        lists[v]->clearItem();
    }
    if (api == nullptr)
        return false;
    const int low = api->MAPI_getIndParamMin(kVoiceCategory, 1, 0, nullptr);
    const int high = api->MAPI_getIndParamMax(kVoiceCategory, 1, 0, nullptr);
    // Both ends belong to the range. Each category gets its folder before voices are added, even
    // one that no voice uses.
    for (int c = low; c <= high; ++c) {
        QString name;
        api->MAPI_getVoiceCategoryName(static_cast<unsigned int>(c), &name);
        lists[CategoryView]->addFolder(name, false);
    }
    // The map is ordered by content number, so voices are added in that order whatever their order
    // in the file.
    std::map<unsigned int, std::string> voices;
    if (api->MAPI_getVoiceListFromFile(path, voices) < 0) {
        for (int v : {BankView, CategoryView})
            lists[v]->execSearch();
        return false;
    }
    for (const auto& [content, entry] : voices)
        addVoice(content, QString::fromStdString(entry));
    for (int v : {BankView, CategoryView})
        lists[v]->execSearch();
    // Kept because the voices' bytes are not: getVoiceData() goes back to this path for each voice
    // imported.
    file = path;
    currentList()->setFocus(Qt::OtherFocusReason);
    scrollUpdate();
    return true;
}

// Adds one voice to both views. One whose bank cannot be found or named, or whose bank is called
// "Sample", is left out of both, so the views hold the same voices.
void ImportList::addVoice(unsigned int content, const QString& entry) {
    unsigned int msb = 0, lsb = 0, bank = 0;
    bankSelectOf(content, &msb, &lsb);
    VoiceProgram p;
    if (api->MAPI_getVoiceBankFromMSBLSB(msb, lsb, &bank) != S_OK ||
        api->MAPI_getVoiceBankName(bank, &p.bankName) != S_OK ||
        p.bankName == QLatin1String("Sample"))
        return;
    p.contentNumber = content;
    p.bank = static_cast<VoiceBank::Bank>(bank);
    // The number is the low byte, but the low four bits alone in the kMV bank: a content number
    // ending in 0x25 gives 5 there and 37 elsewhere. It counts from 0 and is shown one higher.
    p.number = static_cast<int>(content & (bank == VoiceBank::kMV ? 0x0Fu : 0xFFu));
    p.entry = entry;
    const QStringList pieces = entry.split(QLatin1Char(':'));
    // The name is the text after the last colon, or the whole entry if it has none; an empty one
    // is shown as "---".
    p.name = pieces.last().isEmpty() ? NoVoiceName : pieces.last();
    const QString number = QString::number(p.number + 1);
    // A missing code counts as the code 16, a real category (main 1): one code alone counts as
    // two distinct categories, the second of them "---".
    const VoiceCategory first = VoiceCategory::of(*api, pieces, 0, NoCategory);
    const VoiceCategory second = VoiceCategory::of(*api, pieces, 1, NoCategory);
    const bool distinct = VoiceCategory::distinct(first, second);

    CLibraryList* category = lists[CategoryView];
    // A voice without a first category stands once, under its second. Otherwise it stands under
    // the first and, if the second is distinct, once more under that, with the two main names
    // swapped between folder and "2nd" column. Two rows need two equal records, hence an append
    // after each addItem().
    if (first.unassigned()) {
        category->addItem(second.main, p.name, {second.sub, NoCategory, p.bankName, number}, 0,
                          true, false, false);
        programs[CategoryView].append(p);
    } else {
        category->addItem(first.main, p.name,
                          {first.sub, distinct ? second.main : NoCategory, p.bankName, number}, 0,
                          true, false, false);
        programs[CategoryView].append(p);
        if (distinct) {
            category->addItem(second.main, p.name, {second.sub, first.main, p.bankName, number}, 0,
                              true, false, false);
            programs[CategoryView].append(p);
        }
    }
    const QStringList bankColumns =
        first.unassigned()
            ? QStringList{number, second.main, second.sub, NoCategory}
            : QStringList{number, first.main, first.sub, distinct ? second.main : NoCategory};
    // A range never mixes drum voices with the others.
    const int group = bank >= VoiceBank::kGD && bank <= VoiceBank::kUD ? 1 : 0;
    // The bank view has one row for each voice, however many categories it has.
    lists[BankView]->addItem(p.bankName, p.name, bankColumns, group, true, false, false);
    programs[BankView].append(p);
}

void ImportList::setCurrentView(ListView next) {
    // Without this the list left behind would go on moving the scroll controls.
    for (const QMetaObject::Connection& link : viewLinks)
        disconnect(link);
    view = next;
    stack->setCurrentIndex(view);
    CLibraryList* list = currentList();
    viewLinks = controls.attach(list, this, &ImportList::scrollUpdate);
    scrollUpdate();
    list->release();
    // Cursor and selection are now read from another list, so listeners such as the import button
    // must decide anew.
    emit selectChanged();
}

void ImportList::scrollUpdate() {
    controls.follow(currentList());
}

void ImportList::search(const QString& text) {
    // Blanks around the word do not count. The other view is not searched until it is shown and
    // the window passes the word on again.
    currentList()->search(text.trimmed());
}

void ImportList::allOpen() {
    currentList()->allOpen();
}

void ImportList::allClose() {
    currentList()->allClose();
}

bool ImportList::getVoiceBankNumber(int index, VoiceBank::Bank* bank, int* number) const {
    return voiceBankNumberAt(getCurrentVoiceProgramList(), index, bank, number);
}

bool ImportList::getCurrentVoiceBankNumber(VoiceBank::Bank* bank, int* number) const {
    return getVoiceBankNumber(getCursorItem(), bank, number);
}

// Gives a record's content number and says whether it lies from 0x3F0800 to 0x3FFFFF. The number
// is written even when it lies outside, so callers must go by the result; for an index without a
// record nothing is written.
bool ImportList::getVoiceContentNumber(int index, unsigned int* contentNumber) const {
    const QList<VoiceProgram>& records = getCurrentVoiceProgramList();
    if (index < 0 || index >= records.size())
        return false;
    const unsigned int content = records.at(index).contentNumber;
    if (contentNumber != nullptr)
        *contentNumber = content;
    return content >= 0x3F0800u && content <= 0x3FFFFFu;
}

bool ImportList::getVoiceName(int index, QString* entry, QString* name) const {
    const QList<VoiceProgram>& records = getCurrentVoiceProgramList();
    if (index < 0 || index >= records.size())
        return false;
    if (entry != nullptr)
        *entry = records.at(index).entry;
    if (name != nullptr)
        *name = records.at(index).name;
    return true;
}

bool ImportList::getVoiceData(QByteArray* data, unsigned int contentNumber) const {
    return api != nullptr && data != nullptr &&
           api->MAPI_getVoiceDataFromFile(file, contentNumber, *data) >= 0;
}

int ImportList::getCursorFolder() const {
    return currentList()->getCursorFolder();
}

int ImportList::getCursorItem() const {
    return currentList()->getCursorItem();
}

QList<int> ImportList::getSelectItemList() const {
    return currentList()->getSelectItemList();
}

QList<int> ImportList::getFolderItemList(int index) const {
    return currentList()->getFolderItemList(index);
}

// Packs what is being dragged and returns how many indexes it holds. Selected voices come first;
// without any, the folder under the cursor is taken, in the bank view alone. On 0 no object is
// made and *mime is left as it was; otherwise the caller receives a new object to own or hand on.
int ImportList::createMimeData(QMimeData** mime, QStringList* names) const {
    const QList<VoiceProgram>& records = getCurrentVoiceProgramList();
    QList<int> indexes;
    bool folder = false;
    const QList<int> selected = getSelectItemList();
    if (!selected.isEmpty()) {
        for (int index : selected) {
            if (index < 0 || index >= records.size())
                continue;
            indexes.append(index);
            // The names are for the drag image and stop at kDragImageNames, while the indexes go
            // on to the last voice.
            if (names != nullptr && indexes.size() < kDragImageNames + 1)
                names->append(records.at(index).name);
        }
    } else if (view == BankView) {
        const int first = getCursorFolder();
        // A folder is known by the index of its first voice, which is why it can be looked up
        // among the records.
        if (first >= 0 && first < records.size()) {
            folder = true;
            indexes.append(first);
            if (names != nullptr)
                names->append(records.at(first).bankName);
        }
    }
    if (indexes.isEmpty() || mime == nullptr)
        return 0;
    const QWidget* owner = parentWidget();
    // The parent's window id marks the drag, and ImportDragPayload::read() refuses one with a
    // different id.
    const auto window = static_cast<std::uint64_t>(owner != nullptr ? owner->winId() : 0);
    *mime = new QMimeData;
    (*mime)->setData(ImportDragPayload::ImportMimeSignature,
                     ImportDragPayload::make(window, folder, indexes));
    return static_cast<int>(indexes.size());
}

// Draws the names one below the other on coloured bands that fade downwards. The first loop
// measures them, as the pixmap's size must be known before painting; the second draws with those
// measures.
QPixmap ImportList::dragImage(const QStringList& names) {
    QFont font(QStringLiteral("KORAL QX font 7 Reg"));
    font.setPixelSize(7);
    font.setStyleStrategy(QFont::PreferQuality);
    font.setWeight(QFont::Normal);
    const QFontMetrics metrics(font);
    const QRect measure(0, 0, 300, 10);
    QList<QRect> bounds;
    int width = 0, height = 0;
    for (const QString& name : names.mid(0, kDragImageNames)) {
        bounds.append(metrics.boundingRect(measure, Qt::AlignLeft, name));
        width = qMax(width, bounds.last().width());
        height += bounds.last().height() + 3;
    }
    // 4 is added for a margin of 2 on each side. A height of at least 1 keeps the pixmap valid for
    // the painter when there are no names.
    QPixmap image(width + 4, qMax(height, 1));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    int y = 0;
    for (int i = 0; i < bounds.size(); ++i) {
        // Starts at 2880 / 15 = 192 and falls by about 13 a row: 192, 179, 166.
        const int alpha = (2880 - 192 * i) / 15;
        const QRect& r = bounds.at(i);
        QColor band = kDragBand;
        band.setAlpha(alpha);
        painter.fillRect(QRect(0, y, r.width() + 4, r.height() + 3), band);
        painter.setPen(QColor(255, 255, 255, alpha));
        // bounds was filled from the start of names, so index i means the same name in both.
        painter.drawText(QRect(2, y + 2, r.width(), r.height()), Qt::AlignLeft, names.at(i));
        y += r.height() + 3;
    }
    return image;
}

void ImportList::dragVoice() {
    QMimeData* mime = nullptr;
    QStringList names;
    if (createMimeData(&mime, &names) == 0)
        return;
    auto* drag = new QDrag(currentList());
    // The drag takes ownership of the MIME data, so it is not deleted here.
    drag->setMimeData(mime);
    drag->setPixmap(dragImage(names));
    drag->setHotSpot(QPoint(0, 0));
    // Nothing of the list is used after the drag: an editor that goes during it needs no check.
    NS_Utilities_vst_rack_qx::execDrag(*drag, Qt::CopyAction, this);
}
