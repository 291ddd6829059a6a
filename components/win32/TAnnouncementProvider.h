#pragma once

#include <windows.h>
#include <ole2.h>
#include <uiautomationcore.h>

#include <memory>
#include <string>

// The announcement's status text as UI Automation sees it: a text element named by the
// announcement, a polite live region, over the properties Windows gives its window. It is a
// COM object, owned by its references; once its window is gone it answers that it is gone.
class TAnnouncementProvider final : public IRawElementProviderSimple {
public:
    // One reference, let go when the last copy goes.
    static std::shared_ptr<TAnnouncementProvider> Make(HWND region);
    TAnnouncementProvider(const TAnnouncementProvider&) = delete;
    TAnnouncementProvider& operator=(const TAnnouncementProvider&) = delete;

    void SetText(std::wstring text) { FText = std::move(text); }
    void Disconnect() { FRegion = nullptr; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override;
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override;
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override;

private:
    explicit TAnnouncementProvider(HWND region) : FRegion(region) {}
    ~TAnnouncementProvider() = default;

    LONG FReferences = 1;
    HWND FRegion;
    std::wstring FText;
};
