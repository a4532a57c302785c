#include "AccessibleObject.h"

#include "SystemLibraries.h"

namespace platform {

bool isSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

VARIANT selfId()
{
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

HRESULT answerText(const std::wstring& text, BSTR* answer)
{
    static const auto allocate = systemFunction<decltype(&SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
    if (!answer)
        return E_INVALIDARG;
    if (text.empty())
        return answerNothing(answer);
    *answer = allocate ? allocate(text.data(), UINT(text.size())) : nullptr;
    return *answer ? S_OK : E_OUTOFMEMORY;
}

HRESULT answerNumber(LONG number, VARIANT* answer)
{
    if (!answer)
        return E_INVALIDARG;
    *answer = VARIANT{};
    answer->vt = VT_I4;
    answer->lVal = number;
    return S_OK;
}

HRESULT answerNothing(BSTR* answer)
{
    if (!answer)
        return E_INVALIDARG;
    *answer = nullptr;
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) || IsEqualIID(id, accessibleId())) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE AccessibleObject::Release()
{
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                                   UINT* argumentError)
{
    static const auto invoke = systemFunction<decltype(&DispInvoke)>(L"oleaut32.dll", "DispInvoke");
    if (!IsEqualIID(id, IID_NULL))
        return DISP_E_UNKNOWNINTERFACE;
    ITypeInfo* info = nullptr;
    if (!invoke || FAILED(standard_->GetTypeInfo(0, locale, &info)) || !info)
        return E_NOTIMPL;
    const HRESULT answer =
        invoke(static_cast<IAccessible*>(this), info, member, flags, parameters, result, exception, argumentError);
    info->Release();
    return answer;
}

namespace {

// The objects are handed to screen readers through COM, started on this thread when one first asks;
// started already in another mode, it serves as well.
bool comStarted()
{
    static const bool started = [] {
        const auto initialize = systemFunction<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        const HRESULT result = initialize ? initialize(nullptr, COINIT_APARTMENTTHREADED) : E_FAIL;
        return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
    }();
    return started;
}

} // namespace

LRESULT answerObjectRequest(HWND window, WPARAM flags, const MakeAccessible& make)
{
    static const auto createStandard =
        systemFunction<decltype(&CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject");
    static const auto answerWith = systemFunction<decltype(&LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
    IAccessible* standard = nullptr;
    if (!comStarted() || !createStandard || !answerWith ||
        FAILED(createStandard(window, OBJID_CLIENT, accessibleId(), reinterpret_cast<void**>(&standard))))
        return 0;
    AccessibleObject* object = make(window, standard);
    const LRESULT result = answerWith(accessibleId(), flags, object);
    object->Release();
    return result < 0 ? 0 : result;
}

} // namespace platform
