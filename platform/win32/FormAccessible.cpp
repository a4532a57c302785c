// The form's client object: the system's own for the form itself, with the controls the form
// draws as simple children, answered here by their child ids, and the child windows after them as
// objects of their own.
#include "Accessible.h"

#include "AccessibleObject.h"
#include "DrawnControls.h"
#include "FormWindow.h"
#include "SystemLibraries.h"

#include <vector>

namespace platform {
namespace {

struct Child {
    const NativeControl* drawn = nullptr;
    HWND window = nullptr;
};

std::vector<HWND> childWindows(HWND form)
{
    std::vector<HWND> windows;
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        windows.push_back(child);
    return windows;
}

// A child window's own object, as the system's client object hands out its children.
HRESULT windowObject(HWND window, REFIID id, void** object)
{
    static const auto fromWindow =
        systemFunction<decltype(&AccessibleObjectFromWindow)>(L"oleacc.dll", "AccessibleObjectFromWindow");
    *object = nullptr;
    return fromWindow ? fromWindow(window, DWORD(OBJID_WINDOW), id, object) : E_FAIL;
}

HRESULT answerWindow(HWND window, VARIANT* answer)
{
    *answer = VARIANT{};
    IDispatch* object = nullptr;
    const HRESULT found = windowObject(window, IID_IDispatch, reinterpret_cast<void**>(&object));
    if (FAILED(found))
        return found;
    answer->vt = VT_DISPATCH;
    answer->pdispVal = object;
    return S_OK;
}

// Drawn controls are graphics that cannot take the focus; a hidden one is there, but unseen.
LONG stateOf(const NativeControl& control)
{
    return STATE_SYSTEM_READONLY | (control.shown ? 0 : STATE_SYSTEM_INVISIBLE);
}

class FormAccessible final : public AccessibleObject {
public:
    FormAccessible(HWND window, IAccessible* standard) : AccessibleObject(standard), window_(window) {}

    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        const NativeForm* form = formOfWindow(window_);
        if (!form || !count)
            return AccessibleObject::get_accChildCount(count);
        *count = long(form->drawn.size() + childWindows(window_).size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        const Child found = childOf(child);
        if (found.drawn)
            return S_FALSE;
        if (found.window)
            return windowObject(found.window, IID_IDispatch, reinterpret_cast<void**>(object));
        return E_INVALIDARG;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        return drawnText(child, name, &NativeControl::accessibleName, &IAccessible::get_accName);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return drawnText(child, description, &NativeControl::accessibleDescription, &IAccessible::get_accDescription);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return answerFor(
            child, [&](const NativeControl& control) { return answerNumber(control.accessibleRole, role); },
            [&](IAccessible& object, VARIANT id) { return object.get_accRole(id, role); });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return answerFor(
            child, [&](const NativeControl& control) { return answerNumber(stateOf(control), state); },
            [&](IAccessible& object, VARIANT id) { return object.get_accState(id, state); });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return textNoneDrawnHas(child, value, &IAccessible::get_accValue);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return textNoneDrawnHas(child, help, &IAccessible::get_accHelp);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return textNoneDrawnHas(child, shortcut, &IAccessible::get_accKeyboardShortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return textNoneDrawnHas(child, action, &IAccessible::get_accDefaultAction);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return answerFor(
            child, [&](const NativeControl&) { return DISP_E_MEMBERNOTFOUND; },
            [&](IAccessible& object, VARIANT id) { return object.accDoDefaultAction(id); });
    }

    // In screen coordinates, as the control's box lies in the form's client area now.
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return answerFor(
            child,
            [&](const NativeControl& control) {
                if (!left || !top || !width || !height)
                    return E_POINTER;
                POINT corner{control.box.left, control.box.top};
                ClientToScreen(window_, &corner);
                *left = corner.x;
                *top = corner.y;
                *width = control.box.right - control.box.left;
                *height = control.box.bottom - control.box.top;
                return S_OK;
            },
            [&](IAccessible& object, VARIANT id) { return object.accLocation(left, top, width, height, id); });
    }

    // Through the children in their order, and from the form to its first and last child.
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        long count = 0;
        if (!end || FAILED(get_accChildCount(&count)))
            return AccessibleObject::accNavigate(direction, start, end);
        *end = VARIANT{};
        long target = 0;
        if (isSelf(start) && direction == NAVDIR_FIRSTCHILD)
            target = 1;
        else if (isSelf(start) && direction == NAVDIR_LASTCHILD)
            target = count;
        else if (isSelf(start))
            return AccessibleObject::accNavigate(direction, start, end);
        else if (start.vt != VT_I4 || start.lVal < 1 || start.lVal > count)
            return E_INVALIDARG;
        else if (direction == NAVDIR_NEXT)
            target = start.lVal + 1;
        else if (direction == NAVDIR_PREVIOUS)
            target = start.lVal - 1;
        else
            return DISP_E_MEMBERNOTFOUND;
        if (target < 1 || target > count)
            return S_FALSE;
        return answerChild(target, end);
    }

    // Child windows lie in front of every drawn control, and a lamp holds only its circle.
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        const NativeForm* form = formOfWindow(window_);
        POINT point{left, top};
        RECT client{};
        if (!form || !child || !IsWindowVisible(window_) || !ScreenToClient(window_, &point) ||
            !GetClientRect(window_, &client) || !PtInRect(&client, point))
            return AccessibleObject::accHitTest(left, top, child);
        HWND under = ChildWindowFromPointEx(window_, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (under && under != window_)
            return answerWindow(under, child);
        const NativeControl* control = drawnControlAt(*form, point);
        return answerNumber(control ? accessibleChildId(*control) : CHILDID_SELF, child);
    }

private:
    // The form itself goes to the standard object, a child window to its own object, and a drawn
    // control is answered here.
    template <typename OnDrawn, typename OnObject>
    HRESULT answerFor(const VARIANT& child, OnDrawn onDrawn, OnObject onObject) const
    {
        if (isSelf(child))
            return onObject(standard(), child);
        const Child found = childOf(child);
        if (found.drawn)
            return onDrawn(*found.drawn);
        if (!found.window)
            return E_INVALIDARG;
        IAccessible* object = nullptr;
        const HRESULT got = windowObject(found.window, accessibleId(), reinterpret_cast<void**>(&object));
        if (FAILED(got))
            return got;
        const HRESULT answer = onObject(*object, selfId());
        object->Release();
        return answer;
    }

    using TextGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);

    // A drawn control's name or description, as the layer set it.
    HRESULT drawnText(const VARIANT& child, BSTR* answer, std::wstring NativeControl::*text, TextGetter get) const
    {
        return answerFor(
            child, [&](const NativeControl& control) { return answerText(control.*text, answer); },
            [&](IAccessible& object, VARIANT id) { return (object.*get)(id, answer); });
    }

    // A value, help, shortcut or action: a drawn control has none.
    HRESULT textNoneDrawnHas(const VARIANT& child, BSTR* answer, TextGetter get) const
    {
        return answerFor(
            child, [&](const NativeControl&) { return answerNothing(answer); },
            [&](IAccessible& object, VARIANT id) { return (object.*get)(id, answer); });
    }

    // Looked up on every call: a screen reader may hold the object after the form is gone.
    Child childOf(const VARIANT& child) const
    {
        const NativeForm* form = formOfWindow(window_);
        if (!form || child.vt != VT_I4 || child.lVal < 1)
            return {};
        const std::size_t index = std::size_t(child.lVal - 1);
        if (index < form->drawn.size())
            return {form->drawn[index], nullptr};
        const std::vector<HWND> windows = childWindows(window_);
        const std::size_t windowIndex = index - form->drawn.size();
        return windowIndex < windows.size() ? Child{nullptr, windows[windowIndex]} : Child{};
    }

    HRESULT answerChild(long id, VARIANT* answer) const
    {
        VARIANT child{};
        child.vt = VT_I4;
        child.lVal = id;
        const Child found = childOf(child);
        return found.window ? answerWindow(found.window, answer) : answerNumber(id, answer);
    }

    HWND window_;
};

AccessibleObject* makeFormAccessible(HWND window, IAccessible* standard)
{
    return new FormAccessible(window, standard);
}

} // namespace

LRESULT answerFormAccessibilityRequest(HWND form, WPARAM flags)
{
    return answerObjectRequest(form, flags, makeFormAccessible);
}

} // namespace platform
