#include "Win32TestSupport.h"

#include "Accessible.h"
#include "Application.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace wintest {

ShownGame::ShownGame()
{
    game.Show();
    UpdateWindow(platform::windowOf(game));
    settle();
}

void settle(int milliseconds)
{
    platform::processEventsFor(milliseconds);
}

std::string textOf(HWND window)
{
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return platform::toUtf8(text);
}

std::wstring classOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

ScreenReader::ScreenReader(HWND window)
{
    AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), __uuidof(IAccessible), reinterpret_cast<void**>(&object_));
}

ScreenReader::~ScreenReader()
{
    if (object_)
        object_->Release();
}

std::string ScreenReader::name(long child) const
{
    return text(&IAccessible::get_accName, child);
}

std::string ScreenReader::description(long child) const
{
    return text(&IAccessible::get_accDescription, child);
}

long ScreenReader::role(long child) const
{
    return number(&IAccessible::get_accRole, child);
}

long ScreenReader::state(long child) const
{
    return number(&IAccessible::get_accState, child);
}

RECT ScreenReader::location(long child) const
{
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
    if (!object_ || FAILED(object_->accLocation(&left, &top, &width, &height, childVariant(child))))
        return RECT{};
    return RECT{left, top, left + width, top + height};
}

long ScreenReader::childCount() const
{
    long count = -1;
    if (!object_ || FAILED(object_->get_accChildCount(&count)))
        return -1;
    return count;
}

std::string ScreenReader::text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), long child) const
{
    BSTR value = nullptr;
    if (!object_ || FAILED((object_->*get)(childVariant(child), &value)) || !value)
        return {};
    std::string result = platform::toUtf8(std::wstring(value, SysStringLen(value)));
    SysFreeString(value);
    return result;
}

long ScreenReader::number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), long child) const
{
    VARIANT value;
    VariantInit(&value);
    if (!object_ || FAILED((object_->*get)(childVariant(child), &value)) || value.vt != VT_I4)
        return 0;
    return value.lVal;
}

VARIANT childVariant(long child)
{
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = child;
    return id;
}

long childIdOf(const platform::Control& control)
{
    return platform::accessibleChildId(control.native());
}

HWND formWindowOf(const platform::Control& control)
{
    return control.native().form.hwnd;
}

HeardControl heardOf(const platform::Control& control)
{
    HWND own = platform::windowOf(control);
    const ScreenReader reader(own ? own : formWindowOf(control));
    const long child = childIdOf(control);
    return {reader.name(child), reader.description(child), reader.role(child), reader.state(child)};
}

RECT placeOf(const platform::Control& control)
{
    if (HWND own = platform::windowOf(control))
        return placeOf(own);
    HWND form = formWindowOf(control);
    RECT place = ScreenReader(form).location(childIdOf(control));
    MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

RECT placeOf(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    if (HWND parent = GetParent(window); parent && (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD))
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

RECT clientOnScreen(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string describe(const RECT& rect)
{
    std::ostringstream text;
    text << "(" << rect.left << ", " << rect.top << ") " << rect.right - rect.left << "x" << rect.bottom - rect.top;
    return text.str();
}

namespace {

// A 32-bit top-down DIB section to copy into, read back as 0xRRGGBB.
class Capture {
public:
    Capture(int width, int height) : width_(width), height_(height)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Capture()
    {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    HDC dc() const { return dc_; }

    Pixels pixels() const
    {
        GdiFlush();
        Pixels result{width_, height_, std::vector<std::uint32_t>(std::size_t(width_) * std::size_t(height_))};
        const auto* source = static_cast<const std::uint32_t*>(bits_);
        for (std::size_t i = 0; i < result.rgb.size(); ++i)
            result.rgb[i] = source[i] & 0xFFFFFF;
        return result;
    }

private:
    int width_;
    int height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    void* bits_ = nullptr;
};

SIZE clientSize(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

} // namespace

Pixels screenPixels(HWND window)
{
    const SIZE size = clientSize(window);
    Capture capture(int(size.cx), int(size.cy));
    HDC shown = GetDC(window);
    BitBlt(capture.dc(), 0, 0, size.cx, size.cy, shown, 0, 0, SRCCOPY);
    ReleaseDC(window, shown);
    return capture.pixels();
}

Pixels printedPixels(HWND window)
{
    const SIZE size = clientSize(window);
    Capture capture(int(size.cx), int(size.cy));
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(capture.dc()), PRF_CLIENT);
    return capture.pixels();
}

std::uint32_t rgbOf(COLORREF colour)
{
    return (std::uint32_t(GetRValue(colour)) << 16) | (std::uint32_t(GetGValue(colour)) << 8) | GetBValue(colour);
}

std::string sourcePath(const std::string& relative)
{
    return std::string(ROTAMO_SOURCE_DIR) + "/" + relative;
}

namespace {

std::wstring besideThisTest(const std::wstring& program)
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.resize(folder.find_last_of(L"\\/") + 1);
    return folder + program;
}

} // namespace

Probe::Probe(const std::wstring& program, const std::wstring& arguments)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring command = L"\"" + besideThisTest(program) + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_))
        process_ = PROCESS_INFORMATION{};
    if (process_.hThread)
        CloseHandle(process_.hThread);
}

Probe::~Probe()
{
    if (!process_.hProcess)
        return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hProcess);
}

bool Probe::waitForEnd(DWORD milliseconds)
{
    return process_.hProcess && WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_OBJECT_0;
}

DWORD Probe::exitCode() const
{
    DWORD code = STILL_ACTIVE;
    if (process_.hProcess)
        GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

namespace {

struct ProcessWindows {
    DWORD process;
    const wchar_t* className;
    std::vector<HWND> found;
};

BOOL CALLBACK collectProcessWindow(HWND window, LPARAM data)
{
    auto& wanted = *reinterpret_cast<ProcessWindows*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == wanted.process && IsWindowVisible(window) && (!wanted.className || classOf(window) == wanted.className))
        wanted.found.push_back(window);
    return TRUE;
}

} // namespace

std::vector<HWND> windowsOfProcess(DWORD process, const wchar_t* className)
{
    ProcessWindows search{process, className, {}};
    EnumWindows(collectProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The map's format: '#' comments, then "c = #RRGGBB [transparent]" lines, then the rows.
Pixels pixelMap(const std::string& name)
{
    std::ifstream file(sourcePath("resources/pixmaps/" + name + ".txt"));
    if (!file)
        throw std::runtime_error("no pixel map " + name);
    std::map<char, std::uint32_t> legend;
    Pixels map;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const auto equals = line.find('=');
        const auto hash = line.find('#');
        if (equals != std::string::npos && hash != std::string::npos && equals < hash && map.rgb.empty()) {
            const std::uint32_t colour = std::uint32_t(std::stoul(line.substr(hash + 1, 6), nullptr, 16));
            legend[line[0]] = line.find("transparent") != std::string::npos ? Transparent : colour;
            continue;
        }
        map.width = int(line.size());
        for (char c : line)
            map.rgb.push_back(legend.at(c));
        ++map.height;
    }
    return map;
}

} // namespace wintest
