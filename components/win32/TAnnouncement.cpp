#include "TAnnouncement.h"

#include "TAnnouncementProvider.h"
#include "Win32Private.h"

#include <oleacc.h>

namespace {

// Not in this MinGW's headers (its uiautomationcoreapi.h is not C++); the values are Windows'.
constexpr LONG RootObjectId = -25;
constexpr GUID LiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr GUID AccPropServicesClass = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID AccPropServicesInterface = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr LONG PoliteLiveSetting = 1;
constexpr int ActionCompletedKind = 2;
constexpr int MostRecentProcessing = 3;
// What a client may tell announcements by; not shown.
constexpr wchar_t ActivityId[] = L"FormAnnouncement";

using TCoInitializeEx = HRESULT(WINAPI*)(void*, DWORD);
using TCoUninitialize = void(WINAPI*)();
using TCoCreateInstance = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
using TSysAllocString = BSTR(WINAPI*)(const OLECHAR*);
using TSysFreeString = void(WINAPI*)(BSTR);
using TReturnRawElementProvider = LRESULT(WINAPI*)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);
using TRaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);

TRaiseNotificationEvent RaiseNotificationEvent()
{
    static const auto raise =
        SystemFunction<TRaiseNotificationEvent>(L"uiautomationcore.dll", "UiaRaiseNotificationEvent");
    return raise;
}

TReturnRawElementProvider ReturnRawElementProvider()
{
    static const auto answer =
        SystemFunction<TReturnRawElementProvider>(L"uiautomationcore.dll", "UiaReturnRawElementProvider");
    return answer;
}

struct TBstr {
    explicit TBstr(const wchar_t* text)
    {
        static const auto allocate = SystemFunction<TSysAllocString>(L"oleaut32.dll", "SysAllocString");
        Value = allocate ? allocate(text) : nullptr;
    }
    ~TBstr()
    {
        static const auto release = SystemFunction<TSysFreeString>(L"oleaut32.dll", "SysFreeString");
        if (Value && release) release(Value);
    }
    TBstr(const TBstr&) = delete;
    TBstr& operator=(const TBstr&) = delete;
    BSTR Value;
};

} // namespace

// The status text is the window's last child, after every label, so that it names no control.
TAnnouncement::TAnnouncement(HWND window)
{
    if (!IsWindow(window)) return;
    FRegion = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, window,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!FRegion) return;
    SetWindowPos(FRegion, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    static const auto initialize = SystemFunction<TCoInitializeEx>(L"ole32.dll", "CoInitializeEx");
    // S_FALSE: COM was started on this thread before, and is ended as many times as started.
    FComStarted = initialize && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    Annotate();
    Provide();
}

TAnnouncement::~TAnnouncement()
{
    if (FPropertyServices) {
        if (IsWindow(FRegion)) {
            const MSAAPROPID properties[] = {LiveSettingProperty};
            FPropertyServices->ClearHwndProps(FRegion, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties, 1);
        }
        FPropertyServices->Release();
    }
    if (FProvider) FProvider->Disconnect();
    if (IsWindow(FRegion)) DestroyWindow(FRegion);
    static const auto uninitialize = SystemFunction<TCoUninitialize>(L"ole32.dll", "CoUninitialize");
    if (FComStarted && uninitialize) uninitialize();
}

// The live setting the MSAA proxy gives UI Automation clients.
void TAnnouncement::Annotate()
{
    static const auto create = SystemFunction<TCoCreateInstance>(L"ole32.dll", "CoCreateInstance");
    if (!FComStarted || !create) return;
    void* services = nullptr;
    if (FAILED(create(AccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER, AccPropServicesInterface, &services)))
        return;
    FPropertyServices = static_cast<IAccPropServices*>(services);
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = PoliteLiveSetting;
    FPropertyServices->SetHwndProp(FRegion, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty,
                                   polite);
}

// Only where notifications can be raised: elsewhere UI Automation keeps its MSAA proxy of the
// status text, which turns the live-region change into its own event.
void TAnnouncement::Provide()
{
    const TReturnRawElementProvider answer = ReturnRawElementProvider();
    if (!FComStarted || !RaiseNotificationEvent() || !answer) return;
    std::shared_ptr<TAnnouncementProvider> provider = TAnnouncementProvider::Make(FRegion);
    try {
        FilterMessages(FRegion, [region = FRegion, provider, answer](UINT message, WPARAM wParam, LPARAM lParam,
                                                                     LRESULT& result) {
            if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == RootObjectId) {
                result = answer(region, wParam, lParam, provider.get());
                return true;
            }
            // UI Automation lets go of what it holds for the window.
            if (message == WM_DESTROY) answer(region, 0, 0, nullptr);
            return false;
        });
    } catch (...) {
        // The press has done its work: without the filter, UI Automation keeps its proxy.
        return;
    }
    FProvider = std::move(provider);
}

void TAnnouncement::Announce(std::string_view text)
{
    FText = text;
    if (!IsWindow(FRegion)) return;
    const std::wstring wide = ToWide(text);
    SetWindowTextW(FRegion, wide.c_str());
    if (FProvider) {
        FProvider->SetText(wide);
        Notify(wide);
    }
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, FRegion, OBJID_CLIENT, CHILDID_SELF);
}

void TAnnouncement::Notify(const std::wstring& text) const
{
    const TBstr display(text.c_str());
    const TBstr activity(ActivityId);
    if (display.Value && activity.Value)
        RaiseNotificationEvent()(FProvider.get(), ActionCompletedKind, MostRecentProcessing, display.Value, activity.Value);
}
