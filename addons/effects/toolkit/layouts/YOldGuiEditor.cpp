/*
 * Builds and switches the two background pages of an editor. A page comes into being when its
 * background is first made or set: a view goes under the root view, and a picture showing the
 * bitmap goes inside it. Controls, views and meters added later reach their page through the
 * virtual contentOf, which lets the hover form redirect them to its base layer without changing
 * the add methods. A page must therefore exist before anything is added to it. Closing the editor
 * forgets both pages, and the next background call builds them again.
 */
#include "addons/effects/toolkit/layouts/YOldGuiEditor.h"

#include "addons/effects/toolkit/panes/YHoverView.h"
#include "addons/effects/toolkit/panes/YOffscreenView.h"
#include "addons/effects/toolkit/pictures/YPicture.h"

YOldGuiEditor::~YOldGuiEditor() {
    // Only the pointers are dropped here; the views and pictures are not deleted by this class.
    main_ = {};
    about_ = {};
}

void YOldGuiEditor::SetSize(std::int64_t width, std::int64_t height) {
    YGuiEditor::SetSize(width, height);
    // Each page's view and picture keep their top left corner and take the new size: a pane at
    // left 10, top 20 set to 300 by 200 ends at right 310, bottom 220. Pages that were not built
    // are skipped.
    for (YPane* pane : {static_cast<YPane*>(main_.view), static_cast<YPane*>(main_.picture),
                        static_cast<YPane*>(about_.view), static_cast<YPane*>(about_.picture)}) {
        if (pane != nullptr) {
            YRect r;
            pane->GetSize(r);
            pane->SetSize({r.left, r.top, r.left + width, r.top + height});
        }
    }
}

void YOldGuiEditor::DoOpen(const YPoint& where) {
    YGuiEditor::DoOpen(where);
}

void YOldGuiEditor::DoClose() {
    YGuiEditor::DoClose();
    // Null pointers make setPageBitmap build a new page after a reopen instead of using panes from
    // the closed session.
    main_ = {};
    about_ = {};
}

bool YOldGuiEditor::SetEditorProperty(std::int64_t code, const void* data) {
    // The toolkit editor gets the first chance, so DoCommand sees just the codes it declined.
    if (YGuiEditor::SetEditorProperty(code, data)) {
        return true;
    }
    // Code 10003 arrives as command 3, and a code below the base arrives as a negative number,
    // which an override of DoCommand has to tolerate. The answer stays false even though the
    // command ran, so it reports only whether the toolkit editor took the code.
    DoCommand(code - kEditorCommandBase, data);
    return false;
}

YView* YOldGuiEditor::makePageView(const YRect& rect) {
    return new YOffscreenView(this, rect);
}

void YOldGuiEditor::makePage(Page& page, std::int64_t id, bool about) {
    YBitmap* bitmap = GetBitmap(id);
    // An absent bitmap gives an empty rectangle, so the page still gets its view and picture.
    const YRect rect{0, 0, bitmap ? bitmap->GetWidth() : 0, bitmap ? bitmap->GetHeight() : 0};
    // The view has to be stored before the picture is added, because the add methods below find
    // their parent through contentOf(page), which reads page.view.
    page.view = makePageView(rect);
    page.picture = YBitmapPicture::Create(this, rect, YPane::kNoTag, bitmap, {0, 0});
    // One bitmap serves both the enabled and the disabled look until a later call replaces either
    // of them.
    page.picture->SetDisableBackBitmap(bitmap, {0, 0});
    AddView(rootView(), page.view);
    // Going through the public add methods puts the picture in the page's content view, which is
    // the base layer in the hover form, so it lies beneath the hover layer.
    if (about) {
        AddAboutEditorControl(page.picture);
    } else {
        AddEditorControl(page.picture);
    }
    WantUpdate(true);
}

void YOldGuiEditor::setPageBitmap(Page& page, std::int64_t id, bool disabled, bool about) {
    // On a page not yet built, id becomes the bitmap for both states, so the disabled flag makes
    // no difference on this first call.
    if (page.view == nullptr || page.picture == nullptr) {
        makePage(page, id, about);
        return;
    }
    YBitmap* bitmap = GetBitmap(id);
    // The picture follows the size of whichever bitmap is being set, the disabled one included; a
    // null bitmap shrinks it to nothing.
    page.picture->SetSize(
        {0, 0, bitmap ? bitmap->GetWidth() : 0, bitmap ? bitmap->GetHeight() : 0});
    if (disabled) {
        page.picture->SetDisableBackBitmap(bitmap, {0, 0});
    } else {
        page.picture->SetBackBitmap(bitmap, {0, 0});
    }
    WantUpdate(true);
}

void YOldGuiEditor::MakeBackground(std::int64_t id) {
    makePage(main_, id, false);
}
void YOldGuiEditor::MakeAboutBackground(std::int64_t id) {
    makePage(about_, id, true);
}
void YOldGuiEditor::SetBackground(std::int64_t id) {
    setPageBitmap(main_, id, false, false);
}
void YOldGuiEditor::SetDisableBackground(std::int64_t id) {
    setPageBitmap(main_, id, true, false);
}
void YOldGuiEditor::SetAboutBackground(std::int64_t id) {
    setPageBitmap(about_, id, false, true);
}
void YOldGuiEditor::SetDisableAboutBackground(std::int64_t id) {
    setPageBitmap(about_, id, true, true);
}

void YOldGuiEditor::ShowMain() {
    // Either page may be unbuilt, as an editor can have a main page and no about page.
    if (main_.view != nullptr) {
        main_.view->Show();
    }
    if (about_.view != nullptr) {
        about_.view->Hide();
    }
    WantUpdate(true);
}

void YOldGuiEditor::ShowAbout() {
    if (about_.view != nullptr) {
        about_.view->Show();
    }
    if (main_.view != nullptr) {
        main_.view->Hide();
    }
    WantUpdate(true);
}

YControl* YOldGuiEditor::AddEditorControl(YControl* control) {
    AddControl(contentOf(main_), control);
    return control;
}

YView* YOldGuiEditor::AddEditorView(YView* view) {
    AddView(contentOf(main_), view);
    return view;
}

YControl* YOldGuiEditor::addMeter(const Page& page, YControl* control, std::int64_t channel) {
    if (control != nullptr) {
        // The tag is overwritten, so a tag given when the meter was created is lost; channel 1
        // makes the tag 1.
        control->SetTag(channel);
    }
    // The first argument is a view, which selects the toolkit editor's overload and not the
    // channel form declared in this class.
    AddVuMeter(contentOf(page), control);
    return control;
}

YControl* YOldGuiEditor::AddVuMeter(YControl* control, std::int64_t channel) {
    return addMeter(main_, control, channel);
}

YControl* YOldGuiEditor::AddAboutEditorControl(YControl* control) {
    AddControl(contentOf(about_), control);
    return control;
}

YView* YOldGuiEditor::AddAboutEditorView(YView* view) {
    AddView(contentOf(about_), view);
    return view;
}

YControl* YOldGuiEditor::AddAboutVuMeter(YControl* control, std::int64_t channel) {
    return addMeter(about_, control, channel);
}

YView* YOldHoverGuiEditor::makePageView(const YRect& rect) {
    return new YHoverView(this, rect);
}

YView* YOldHoverGuiEditor::contentOf(const Page& page) const {
    // The cast yields null both for an unbuilt page and for a view of another kind, as when a
    // derived class overrides makePageView. The fallback is then page.view itself, which is null
    // for the unbuilt page.
    auto* hover = dynamic_cast<YHoverView*>(page.view);
    return hover != nullptr ? hover->GetBaseView() : page.view;
}

YView* YOldHoverGuiEditor::hoverOf(const Page& page) const {
    auto* hover = dynamic_cast<YHoverView*>(page.view);
    // Without a hover view the hover controls share the parent of the ordinary ones.
    return hover != nullptr ? hover->GetHoverView() : page.view;
}

YControl* YOldHoverGuiEditor::AddHoverControl(YControl* control) {
    AddControl(hoverOf(mainPage()), control);
    return control;
}

YView* YOldHoverGuiEditor::AddHoverView(YView* view) {
    AddView(hoverOf(mainPage()), view);
    return view;
}

YControl* YOldHoverGuiEditor::AddAboutHoverControl(YControl* control) {
    AddControl(hoverOf(aboutPage()), control);
    return control;
}

YView* YOldHoverGuiEditor::AddAboutHoverView(YView* view) {
    AddView(hoverOf(aboutPage()), view);
    return view;
}
