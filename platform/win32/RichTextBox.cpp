#include "RichTextBox.h"

#include "ControlWindows.h"
#include "Fonts.h"
#include "SystemLibraries.h"
#include "Win32Support.h"

#include <oleacc.h>

#include <richedit.h>

namespace platform {
namespace {

constexpr UINT Utf16CodePage = 1200;

// The system's rich edit control: Msftedit's where it exists, else riched20's.
const wchar_t* richEditClass()
{
    static const wchar_t* const name = [] {
        if (loadSystemLibrary(L"Msftedit.dll"))
            return L"RICHEDIT50W";
        loadSystemLibrary(L"riched20.dll");
        return L"RichEdit20W";
    }();
    return name;
}

std::unique_ptr<NativeControl> makeRichText(Form& form)
{
    NativeForm& owner = form.native();
    HWND box = makeChildWindow(owner, richEditClass(), ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
                               WS_EX_CLIENTEDGE);
    // Plain text only, set while the box is still empty as the control requires.
    SendMessageW(box, EM_SETTEXTMODE, TM_PLAINTEXT | TM_MULTILEVELUNDO | TM_MULTICODEPAGE, 0);
    auto native = std::make_unique<NativeControl>(owner, box);
    native->accessibleRole = ROLE_SYSTEM_TEXT;
    return native;
}

} // namespace

RichTextBox::RichTextBox(Form& form) : Control(makeRichText(form)) {}

// The control keeps a paragraph end as a lone CR; asked for CR LF it gives the lines back as set.
std::string RichTextBox::Text() const
{
    HWND box = native().hwnd;
    GETTEXTLENGTHEX lengthQuery{GTL_USECRLF | GTL_PRECISE | GTL_NUMCHARS, Utf16CodePage};
    const auto length = SendMessageW(box, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&lengthQuery), 0);
    if (length <= 0)
        return {};
    std::wstring text(std::size_t(length) + 1, L'\0');
    GETTEXTEX query{};
    query.cb = DWORD(text.size() * sizeof(wchar_t));
    query.flags = GT_USECRLF;
    query.codepage = Utf16CodePage;
    const auto copied = SendMessageW(box, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&query),
                                     reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::size_t(copied > 0 ? copied : 0));
    return toUtf8(text);
}

// The caret goes to the start of the new text, where a reader begins, not the end, where the
// control leaves it.
void RichTextBox::setText(const std::string& text)
{
    const std::wstring wide = toWide(text);
    SETTEXTEX how{ST_DEFAULT, Utf16CodePage};
    SendMessageW(native().hwnd, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&how), reinterpret_cast<LPARAM>(wide.c_str()));
    SendMessageW(native().hwnd, EM_SETSEL, 0, 0);
}

void RichTextBox::setFont(const FontSpec& font)
{
    native().font.set(font, native().hwnd, native().form.dpi);
}

void RichTextBox::setReadOnly(bool readOnly)
{
    SendMessageW(native().hwnd, EM_SETREADONLY, readOnly, 0);
}

} // namespace platform
