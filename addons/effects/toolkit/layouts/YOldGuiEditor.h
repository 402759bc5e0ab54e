#pragma once

#include "addons/effects/toolkit/editor/YGuiEditor.h"

class YBitmapPicture;

// An editor of two pages, main and about, each a background view showing a bitmap, with the
// effect's editor commands passed to DoCommand. The layouts derive from the hover form below.
class YOldGuiEditor : public YGuiEditor {
public:
    static constexpr std::int64_t kEditorCommandBase = 10000;

    using YGuiEditor::YGuiEditor;
    ~YOldGuiEditor() override;

    void SetSize(std::int64_t width, std::int64_t height) override;
    void DoOpen(const YPoint& where) override;
    void DoClose() override;
    // Codes the toolkit editor does not handle are editor commands: DoCommand(code - 10000).
    bool SetEditorProperty(std::int64_t code, const void* data) override;
    using YGuiEditor::AddVuMeter;

    virtual void MakeBackground(std::int64_t id);
    virtual void MakeAboutBackground(std::int64_t id);
    virtual void SetBackground(std::int64_t id);
    virtual void SetDisableBackground(std::int64_t id);
    virtual void SetAboutBackground(std::int64_t id);
    virtual void SetDisableAboutBackground(std::int64_t id);
    virtual void ShowMain();
    virtual void ShowAbout();
    virtual YControl* AddEditorControl(YControl* control);
    virtual YView* AddEditorView(YView* view);
    // The meter's tag becomes the level channel it shows.
    virtual YControl* AddVuMeter(YControl* control, std::int64_t channel);
    virtual YControl* AddAboutEditorControl(YControl* control);
    virtual YView* AddAboutEditorView(YView* view);
    virtual YControl* AddAboutVuMeter(YControl* control, std::int64_t channel);
    virtual void DoCommand(std::int64_t, const void*) {}

    YView* mainView() const { return main_.view; }
    YView* aboutView() const { return about_.view; }
    YBitmapPicture* mainPicture() const { return main_.picture; }

protected:
    // One page: its background view and the picture that shows the bitmap.
    struct Page {
        YView* view = nullptr;
        YBitmapPicture* picture = nullptr;
    };
    // Where a page's ordinary controls go: the background view itself here.
    virtual YView* contentOf(const Page& page) const { return page.view; }
    // The background view of a new page.
    virtual YView* makePageView(const YRect& rect);
    Page& mainPage() { return main_; }
    Page& aboutPage() { return about_; }

private:
    void makePage(Page& page, std::int64_t id, bool about);
    void setPageBitmap(Page& page, std::int64_t id, bool disabled, bool about);
    YControl* addMeter(const Page& page, YControl* control, std::int64_t channel);

    Page main_;
    Page about_;
};

// The layouts' base: each page is a hover view, with a base layer for the ordinary controls
// and a hover layer drawn over them.
class YOldHoverGuiEditor : public YOldGuiEditor {
public:
    using YOldGuiEditor::YOldGuiEditor;
    virtual YControl* AddHoverControl(YControl* control);
    virtual YView* AddHoverView(YView* view);
    virtual YControl* AddAboutHoverControl(YControl* control);
    virtual YView* AddAboutHoverView(YView* view);

protected:
    YView* contentOf(const Page& page) const override;
    YView* makePageView(const YRect& rect) override;

private:
    YView* hoverOf(const Page& page) const;
};
