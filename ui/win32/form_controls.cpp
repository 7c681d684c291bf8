/*
 * Turns a form description into Win32 child controls and keeps them matched to it. create() makes
 * the windows in description order, so a position in handles_ is also the index in the form's
 * controls; layOut(), colours() and the buddy links depend on that match. The description is kept
 * by pointer and must outlive this object. create() comes before layOut() or colours(), which read
 * that pointer; after that, layOut() can run again for each new DPI.
 */
#include "form_controls.h"

#include <algorithm>
#include <cstdlib>

#include "controls.h"
#include "dpi.h"
#include "wide.h"

namespace korvelin::win32 {

namespace {

struct WindowKind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

// Labels, panels and pictures get no tab stop whatever their tabOrder says; it counts only for
// edits, memos and buttons.
WindowKind windowKindOf(const ui::ControlDescription& control) {
    using ui::ControlKind;
    const DWORD tabStop = control.tabOrder == ui::kNoTabStop ? 0 : WS_TABSTOP;
    switch (control.kind) {
        case ControlKind::Label: {
            // SS_NOPREFIX keeps an ampersand in a caption as a character instead of underlining
            // the next letter.
            const DWORD wrapping = control.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
            return {L"STATIC", wrapping | SS_NOPREFIX, 0};
        }
        case ControlKind::Edit:
            return {L"EDIT", ES_AUTOHSCROLL | tabStop, WS_EX_CLIENTEDGE};
        case ControlKind::Memo: {
            // Lines wrap at word boundaries; no scroll bars.
            const DWORD border = control.frameless ? 0 : WS_EX_CLIENTEDGE;
            // Leaving out ES_AUTOHSCROLL is what makes a multi-line edit control wrap its lines.
            return {L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | tabStop, border};
        }
        case ControlKind::Button:
            return {L"BUTTON", (control.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | tabStop, 0};
        case ControlKind::Panel:
            return {L"STATIC", SS_ETCHEDFRAME, 0};
        case ControlKind::Picture:
            // SS_REALSIZECONTROL stretches the bitmap to the control; a plain SS_BITMAP static
            // would resize itself to the bitmap and lose its laid-out size.
            return {L"STATIC", SS_BITMAP | SS_REALSIZECONTROL, 0};
    }
    return {L"STATIC", 0, 0};
}

std::string captionOf(const ui::ControlDescription& control) {
    std::string caption;
    // A memo's lines end in CR LF, as the edit control keeps them.
    for (const char c : ui::shownCaption(control)) {
        // "a\nb" becomes "a\r\nb" in a memo; other kinds keep the bare line feed.
        if (c == '\n' && control.kind == ui::ControlKind::Memo) {
            caption += '\r';
        }
        caption += c;
    }
    return caption;
}

// The designed place of a control within the client area, panels' offsets added.
RECT designedRect(const ui::FormDescription& form, const ui::ControlDescription& control) {
    RECT place{control.left, control.top, control.left + control.width,
               control.top + control.height};
    // Controls in a panel are children of the window, so each enclosing panel's offset must be
    // added. A 65 by 57 picture at 8, 8 in a panel at 8, 8 gives left 16, top 16, right 81, bottom
    // 73.
    for (int parent = control.parent; parent != ui::kNoParent;
         parent = form.controls[static_cast<std::size_t>(parent)].parent) {
        const ui::ControlDescription& panel = form.controls[static_cast<std::size_t>(parent)];
        OffsetRect(&place, panel.left, panel.top);
    }
    return place;
}

// The system colour a designed one is; none for fixed black.
std::optional<int> systemColourOf(ui::Colour colour) {
    switch (colour) {
        case ui::Colour::ActiveBorder:
            return COLOR_ACTIVEBORDER;
        case ui::Colour::ButtonFace:
            return COLOR_BTNFACE;
        case ui::Colour::WindowText:
            return COLOR_WINDOWTEXT;
        case ui::Colour::Black:
            break;
    }
    return std::nullopt;
}

}  // namespace

COLORREF colourOf(ui::Colour colour) {
    const std::optional<int> system = systemColourOf(colour);
    // The system colour is read at each call, so a changed colour scheme shows at the next
    // painting.
    return system ? GetSysColor(*system) : RGB(0, 0, 0);
}

HBRUSH brushOf(ui::Colour colour) {
    const std::optional<int> system = systemColourOf(colour);
    return system ? GetSysColorBrush(*system) : static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

HFONT createDesignedFont(int designedHeight, int dpi) {
    // A negative height asks for the character height without internal leading. A designed -11 at
    // 120 DPI is 13.75, rounded to 14 and passed as -14.
    return CreateFontW(-scaled(std::abs(designedHeight), dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, kDesignedFontFace);
}

// Screen readers name a text control by the label just before it in the window order: each
// label's control goes right after it, and a text control with no label goes first, so that no
// unrelated label names it.
void FormControls::orderForScreenReaders(const ui::FormDescription& form) {
    const auto placeAfter = [](HWND control, HWND after) {
        SetWindowPos(control, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    };
    for (std::size_t index = 0; index < form.controls.size(); ++index) {
        const ui::ControlKind kind = form.controls[index].kind;
        const bool labelled = std::any_of(
            form.buddies.begin(), form.buddies.end(),
            [index](const ui::Buddy& buddy) { return buddy.control == static_cast<int>(index); });
        if ((kind == ui::ControlKind::Edit || kind == ui::ControlKind::Memo) && !labelled) {
            // HWND_TOP puts the control ahead of all its siblings, labels included.
            placeAfter(handles_[index], HWND_TOP);
        }
    }
    for (const ui::Buddy& buddy : form.buddies) {
        // The dialog manager walks the same window order for Tab, so a change here can move the
        // tab sequence too.
        placeAfter((*this)[buddy.control], (*this)[buddy.label]);
    }
}

FormControls::~FormControls() {
    for (const auto& [height, font] : fonts_) {
        DeleteObject(font);
    }
}

// Call it once per object: handles are appended and never cleared, so a second call would break
// the match between handle and description index.
void FormControls::create(HWND window, const ui::FormDescription& form) {
    window_ = window;
    form_ = &form;
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    int index = 0;
    for (const ui::ControlDescription& control : form.controls) {
        const WindowKind kind = windowKindOf(control);
        const std::wstring caption = toWide(captionOf(control));
        // Controls start with no size, as layOut() places them below. For a child window the menu
        // argument carries its identifier: index 2 gets 102.
        HWND handle = CreateWindowExW(
            kind.exStyle, kind.className, caption.c_str(), WS_CHILD | WS_VISIBLE | kind.style, 0, 0,
            0, 0, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + index)),
            instance, nullptr);
        if (control.kind == ui::ControlKind::Edit || control.kind == ui::ControlKind::Memo) {
            // No limit of the program's own: 0 lifts the control's default of 32,767.
            SendMessageW(handle, EM_SETLIMITTEXT, 0, 0);
        }
        handles_.push_back(handle);
        ++index;
    }
    // Needs every handle, since a buddy may refer to any index. layOut() passes SWP_NOZORDER and
    // so keeps this order.
    orderForScreenReaders(form);
    layOut(dpiOf(window));
}

LRESULT FormControls::colours(HDC dc, HWND control) const {
    const auto found = std::find(handles_.begin(), handles_.end(), control);
    // A handle not in the list, such as the window itself, gets the form's background and the
    // window text colour.
    const ui::ControlDescription* designed =
        found == handles_.end()
            ? nullptr
            : &form_->controls[static_cast<std::size_t>(found - handles_.begin())];
    const ui::Colour background = designed != nullptr ? designed->background : form_->background;
    SetBkColor(dc, colourOf(background));
    SetTextColor(dc, colourOf(designed != nullptr ? designed->text : ui::Colour::WindowText));
    return reinterpret_cast<LRESULT>(brushOf(background));
}

void FormControls::layOut(int dpi) {
    // Must come first: fontFor() below throws for a height that has no font in the map.
    replaceFonts(dpi);
    HDWP positions = BeginDeferWindowPos(static_cast<int>(handles_.size()));
    for (std::size_t index = 0; index < handles_.size(); ++index) {
        const ui::ControlDescription& control = form_->controls[index];
        const RECT place = designedRect(*form_, control);
        // Panel offsets are summed before scaling, so a position is rounded once. DeferWindowPos
        // may return a different handle, so the result replaces the old one.
        positions = DeferWindowPos(positions, handles_[index], nullptr, scaled(place.left, dpi),
                                   scaled(place.top, dpi), scaled(control.width, dpi),
                                   scaled(control.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
        // FALSE skips a redraw per control; the invalidation at the end repaints the window once.
        SendMessageW(handles_[index], WM_SETFONT,
                     reinterpret_cast<WPARAM>(fontFor(control.fontHeight)), FALSE);
    }
    EndDeferWindowPos(positions);
    InvalidateRect(window_, nullptr, TRUE);
}

void FormControls::replaceFonts(int dpi) {
    std::map<int, HFONT> fonts;
    fonts[form_->fontHeight] = createDesignedFont(form_->fontHeight, dpi);
    for (const ui::ControlDescription& control : form_->controls) {
        // One font serves all controls of a height: a form using -11 and -13 holds two.
        if (!fonts.contains(control.fontHeight)) {
            fonts[control.fontHeight] = createDesignedFont(control.fontHeight, dpi);
        }
    }
    // The old fonts go once the controls no longer use them.
    fonts_.swap(fonts);
    for (const auto& [height, font] : fonts) {
        DeleteObject(font);
    }
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // One extra place for the terminating null. The reported length may exceed the real one, so
    // the text is cut to the count copied; an empty window gives an empty string.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

}  // namespace korvelin::win32
