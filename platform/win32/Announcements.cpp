// The game's words for a screen reader: an alert of the form's window, told with
// EVENT_SYSTEM_ALERT, which Windows' screen readers speak as they hear it. Each announcement is an
// object of the window's own, under an object id of its own among a few used in turn, so that a
// reader that asks late for the words still hears the ones that were meant. The client object and
// its children stay as they are.
#include "Accessible.h"

#include "AccessibleObject.h"
#include "FormWindow.h"
#include "Win32Support.h"

namespace platform {
namespace {

constexpr LONG FirstNoticeId = 0x4E540001;  // custom object ids are positive
constexpr std::size_t NoticeCount = 16;

class NoticeAccessible final : public AccessibleObject {
public:
    NoticeAccessible(HWND window, IAccessible* standard, std::size_t index)
        : AccessibleObject(standard), window_(window), index_(index)
    {
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        const NativeForm* form = formOfWindow(window_);
        if (!isSelf(child))
            return E_INVALIDARG;
        return answerText(form && index_ < form->notices.size() ? form->notices[index_] : std::wstring(), name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return isSelf(child) ? answerNumber(ROLE_SYSTEM_ALERT, role) : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return isSelf(child) ? answerNumber(STATE_SYSTEM_READONLY, state) : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* description) override
    {
        return answerNothing(description);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override { return answerNothing(value); }

private:
    HWND window_;
    std::size_t index_;
};

} // namespace

LRESULT answerNoticeRequest(HWND window, LPARAM objectId, WPARAM flags)
{
    const LONG id = LONG(objectId);
    if (id < FirstNoticeId || id >= FirstNoticeId + LONG(NoticeCount))
        return 0;
    const std::size_t index = std::size_t(id - FirstNoticeId);
    return answerObjectRequest(window, flags, [index](HWND asked, IAccessible* standard) {
        return new NoticeAccessible(asked, standard, index);
    });
}

LONG noticeObjectId(std::size_t index)
{
    return FirstNoticeId + LONG(index);
}

void tellWaitingWords(NativeForm& form)
{
    if (!form.hwnd || GetActiveWindow() != form.hwnd)
        return;
    for (std::wstring& words : form.waitingWords) {
        if (form.notices.size() < NoticeCount)
            form.notices.emplace_back();
        const std::size_t index = form.nextNotice;
        form.nextNotice = (form.nextNotice + 1) % NoticeCount;
        form.notices[index] = std::move(words);
        NotifyWinEvent(EVENT_SYSTEM_ALERT, form.hwnd, noticeObjectId(index), CHILDID_SELF);
    }
    form.waitingWords.clear();
}

// Told at once while the window is the active one; else when it next is, after its focus.
void Form::tellScreenReader(const std::string& words)
{
    native_->waitingWords.push_back(toWide(words));
    tellWaitingWords(*native_);
}

} // namespace platform
