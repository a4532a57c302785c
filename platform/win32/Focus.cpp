#include "Focus.h"

#include "ControlWindows.h"
#include "WindowState.h"

#include <algorithm>

namespace platform {
namespace {

// Before its window is made, by the state the window will be made with.
bool canTakeFocus(const NativeControl& control)
{
    return !control.drawn && windowEnabled(control) && windowVisible(control);
}

// The next control after `from` in the tab order, round and round, that can take the focus; `from`
// itself only when no other can.
NativeControl* nextInTabOrder(const NativeForm& form, const NativeControl* from, bool forward)
{
    const std::vector<NativeControl*>& order = form.tabOrder;
    const int count = int(order.size());
    if (count == 0)
        return nullptr;
    const auto found = std::find(order.begin(), order.end(), from);
    const int start = found == order.end() ? (forward ? -1 : count) : int(found - order.begin());
    const int step = forward ? 1 : -1;
    for (int offset = 1; offset <= count; ++offset) {
        NativeControl* candidate = order[std::size_t(((start + offset * step) % count + count) % count)];
        if (candidate != from && canTakeFocus(*candidate))
            return candidate;
    }
    return nullptr;
}

bool isActive(const NativeForm& form)
{
    return form.hwnd && GetActiveWindow() == form.hwnd;
}

} // namespace

void focusControl(NativeForm& form, NativeControl& control)
{
    form.focusToRestore = &control;
    if (control.hwnd && isActive(form))
        SetFocus(control.hwnd);
}

void moveFocusOnwards(NativeForm& form, const NativeControl* from, bool forward)
{
    if (NativeControl* next = nextInTabOrder(form, from, forward))
        focusControl(form, *next);
}

void leaveDisabledControl(NativeControl& control, NativeControl* heir)
{
    NativeForm& form = control.form;
    const bool focused = control.hwnd && GetFocus() == control.hwnd;
    if (!focused && form.focusToRestore != &control)
        return;
    if (NativeControl* next = heir ? heir : nextInTabOrder(form, &control, true)) {
        // The focus it has goes on now, whatever the system thinks of the window's activation:
        // a disabled window with the focus leaves the keyboard with none.
        form.focusToRestore = next;
        if (next->hwnd && (focused || isActive(form)))
            SetFocus(next->hwnd);
        return;
    }
    // Nothing else can take it: the form keeps it, and Tab starts from there.
    form.focusToRestore = nullptr;
    if (focused)
        SetFocus(form.hwnd);
}

void forgetControl(NativeForm& form, const NativeControl& control)
{
    form.tabOrder.erase(std::remove(form.tabOrder.begin(), form.tabOrder.end(), &control), form.tabOrder.end());
    if (form.focusToRestore == &control)
        form.focusToRestore = nullptr;
}

void rememberFocus(NativeForm& form)
{
    HWND focused = GetFocus();
    if (!focused || !IsChild(form.hwnd, focused))
        return;
    if (NativeControl* control = controlOf(focused); control && &control->form == &form)
        form.focusToRestore = control;
}

void restoreFocus(NativeForm& form)
{
    HWND target = form.focusToRestore ? form.focusToRestore->hwnd : nullptr;
    if (!target || !IsChild(form.hwnd, target) || !IsWindowEnabled(target)) {
        NativeControl* first = nextInTabOrder(form, nullptr, true);
        target = first && first->hwnd ? first->hwnd : form.hwnd;
    }
    SetFocus(target);
}

} // namespace platform
