/*
 * Implements the COM object through which UI Automation reads the status text: its control type,
 * live setting and name, with everything else left to the host provider of the window. Its life is
 * governed by the reference count alone, so a client may hold it longer than the window exists.
 * After Disconnect the null FRegion makes the property and host queries answer
 * ElementNotAvailable.
 */
#include "TAnnouncementProvider.h"

#include "Win32Private.h"

namespace {

// From UIAutomationClient.h, which this MinGW lacks; the values are UI Automation's.
constexpr PROPERTYID ControlTypeProperty = 30003;
constexpr PROPERTYID NameProperty = 30005;
constexpr PROPERTYID LiveSettingProperty = 30135;
constexpr LONG TextControlType = 50020;
constexpr LONG PoliteLiveSetting = 1;
// UI Automation's own error for an element whose window is gone.
constexpr HRESULT ElementNotAvailable = static_cast<HRESULT>(0x80040201);

VARIANT Integer(LONG value)
{
    VARIANT variant{};
    variant.vt = VT_I4;
    variant.lVal = value;
    return variant;
}

} // namespace

std::shared_ptr<TAnnouncementProvider> TAnnouncementProvider::Make(HWND region)
{
    // The count starts at 1, and that reference is the shared pointer's. Its deleter releases
    // instead of deleting, so the object outlives the last copy while a client still holds a
    // reference.
    return {new TAnnouncementProvider(region), [](TAnnouncementProvider* provider) { provider->Release(); }};
}

HRESULT STDMETHODCALLTYPE TAnnouncementProvider::QueryInterface(REFIID id, void** object)
{
    if (!object) return E_POINTER;
    if (id != __uuidof(IUnknown) && id != __uuidof(IRawElementProviderSimple)) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IRawElementProviderSimple*>(this);
    // The pointer handed out carries its own reference, which the caller releases.
    AddRef();
    return S_OK;
}

// UI Automation calls in on the thread that made the provider (ProviderOptions_UseComThreading),
// but references may be let go on any thread.
ULONG STDMETHODCALLTYPE TAnnouncementProvider::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&FReferences));
}

ULONG STDMETHODCALLTYPE TAnnouncementProvider::Release()
{
    // The result of the decrement is kept, because FReferences must not be read again: another
    // thread may release the last reference meanwhile, or the object may be deleted on the next
    // line.
    const LONG left = InterlockedDecrement(&FReferences);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT STDMETHODCALLTYPE TAnnouncementProvider::get_ProviderOptions(ProviderOptions* options)
{
    if (!options) return E_POINTER;
    *options = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TAnnouncementProvider::GetPatternProvider(PATTERNID, IUnknown** provider)
{
    if (!provider) return E_POINTER;
    *provider = nullptr;
    // Success with a null provider is how an element says that it does not support the pattern.
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TAnnouncementProvider::GetPropertyValue(PROPERTYID property, VARIANT* value)
{
    if (!value) return E_POINTER;
    *value = VARIANT{};
    // The value has been emptied before this check, so a failing answer leaves the caller nothing
    // to free.
    if (!FRegion) return ElementNotAvailable;
    switch (property) {
    case ControlTypeProperty: *value = Integer(TextControlType); break;
    case LiveSettingProperty: *value = Integer(PoliteLiveSetting); break;
    case NameProperty: {
        using TSysAllocString = BSTR(WINAPI*)(const OLECHAR*);
        static const auto allocate = SystemFunction<TSysAllocString>(L"oleaut32.dll", "SysAllocString");
        // The name is a fresh copy that passes to the caller with the VARIANT, so it is not freed
        // here. The type is set only once the string exists.
        BSTR name = allocate ? allocate(FText.c_str()) : nullptr;
        if (!name) return E_OUTOFMEMORY;
        value->vt = VT_BSTR;
        value->bstrVal = name;
        break;
    }
    default: break; // VT_EMPTY: the host's value, or none
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE TAnnouncementProvider::get_HostRawElementProvider(IRawElementProviderSimple** host)
{
    if (!host) return E_POINTER;
    *host = nullptr;
    if (!FRegion) return ElementNotAvailable;
    using THostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
    static const auto hostProvider =
        SystemFunction<THostProviderFromHwnd>(L"uiautomationcore.dll", "UiaHostProviderFromHwnd");
    // The host provider supplies what this object leaves empty, such as the bounds of the window.
    return hostProvider ? hostProvider(FRegion, host) : E_NOTIMPL;
}
