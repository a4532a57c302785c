#include "Accessible.h"

#include "AccessibleObject.h"
#include "ControlWindows.h"

#include <algorithm>

namespace platform {
namespace {

// A control window's object: the name, description and role that the layer set, the rest the
// system's. The control is looked up on every call: a screen reader may hold the object after the
// control is gone.
class ControlAccessible final : public AccessibleObject {
public:
    ControlAccessible(HWND window, IAccessible* standard) : AccessibleObject(standard), window_(window) {}

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        const NativeControl* control = controlOf(window_);
        if (control && isSelf(child) && !control->accessibleName.empty())
            return answerText(control->accessibleName, name);
        return AccessibleObject::get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        const NativeControl* control = controlOf(window_);
        if (control && isSelf(child) && !control->accessibleDescription.empty())
            return answerText(control->accessibleDescription, description);
        return AccessibleObject::get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        const NativeControl* control = controlOf(window_);
        if (control && isSelf(child) && control->accessibleRole)
            return answerNumber(control->accessibleRole, role);
        return AccessibleObject::get_accRole(child, role);
    }

private:
    HWND window_;
};

AccessibleObject* makeControlAccessible(HWND window, IAccessible* standard)
{
    return new ControlAccessible(window, standard);
}

} // namespace

LRESULT answerAccessibilityRequest(const NativeControl& control, WPARAM flags)
{
    return answerObjectRequest(control.hwnd, flags, makeControlAccessible);
}

LONG accessibleChildId(const NativeControl& control)
{
    if (!control.drawn)
        return CHILDID_SELF;
    const std::vector<NativeControl*>& drawn = control.form.drawn;
    return LONG(std::find(drawn.begin(), drawn.end(), &control) - drawn.begin()) + 1;
}

void announce(DWORD event, const NativeControl& control)
{
    // A window not made yet has no one listening to it.
    HWND window = control.drawn ? control.form.hwnd : control.hwnd;
    if (window)
        NotifyWinEvent(event, window, OBJID_CLIENT, accessibleChildId(control));
}

void announceNameChange(const NativeControl& control)
{
    announce(EVENT_OBJECT_NAMECHANGE, control);
}

} // namespace platform
