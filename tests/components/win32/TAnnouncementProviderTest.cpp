/*
 * Asks a TAnnouncementProvider, through its COM interfaces, what UI Automation would ask. The
 * fixture makes a hidden STATIC window and a provider for it; the tests set the text, query
 * properties and interfaces, and finally disconnect the provider. References and values handed out
 * by a successful call belong to the test, which releases them.
 */
#include "TAnnouncementProvider.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <string>

namespace {

// UI Automation's ids and values, as the provider answers them.
constexpr PROPERTYID ControlTypeProperty = 30003;
constexpr PROPERTYID NameProperty = 30005;
constexpr PROPERTYID LiveSettingProperty = 30135;
constexpr PROPERTYID IsOffscreenProperty = 30022;
// The cast is needed because the value has its top bit set, the mark of a failure, and HRESULT is
// signed.
constexpr HRESULT ElementNotAvailable = static_cast<HRESULT>(0x80040201);

class TWin32AnnouncementProvider : public testing::Test {
protected:
    void SetUp() override
    {
        Region = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(Region);
        Provider = TAnnouncementProvider::Make(Region);
    }
    // The window goes first; the provider lives on until the fixture itself is destroyed.
    void TearDown() override { DestroyWindow(Region); }

    HWND Region = nullptr;
    std::shared_ptr<TAnnouncementProvider> Provider;
};

} // namespace

// A text element named by the announcement, a polite live region; whatever else is asked is
// left to the window's host provider.
TEST_F(TWin32AnnouncementProvider, IsAPoliteLiveTextNamedByTheAnnouncement)
{
    Provider->SetText(L"Таблица: 5 строк");
    struct TCase {
        PROPERTYID Property;
        VARTYPE Type;
        LONG Integer;
        const wchar_t* Text;
    };
    // VT_EMPTY together with S_OK is how a provider says it has no answer of its own, and the row
    // with IsOffscreen expects that.
    const TCase cases[] = {
        {NameProperty, VT_BSTR, 0, L"Таблица: 5 строк"},
        {ControlTypeProperty, VT_I4, 50020, nullptr},
        {LiveSettingProperty, VT_I4, 1, nullptr},
        {IsOffscreenProperty, VT_EMPTY, 0, nullptr},
    };
    for (const TCase& c : cases) {
        VARIANT value{};
        ASSERT_EQ(Provider->GetPropertyValue(c.Property, &value), S_OK) << c.Property;
        EXPECT_EQ(value.vt, c.Type) << c.Property;
        if (c.Type == VT_I4) {
            EXPECT_EQ(value.lVal, c.Integer) << c.Property;
        } else if (c.Type == VT_BSTR) {
            // The length comes from the BSTR itself, so surplus characters would show as a
            // difference.
            EXPECT_EQ(std::wstring(value.bstrVal, SysStringLen(value.bstrVal)), c.Text);
        }
        // Frees the string the provider allocated; for the other types there is nothing to free.
        VariantClear(&value);
    }
    ProviderOptions options{};
    ASSERT_EQ(Provider->get_ProviderOptions(&options), S_OK);
    // Tested as a flag, since further options may be combined with it.
    EXPECT_TRUE(options & ProviderOptions_ServerSideProvider);
    IRawElementProviderSimple* host = nullptr;
    ASSERT_EQ(Provider->get_HostRawElementProvider(&host), S_OK);
    ASSERT_TRUE(host);
    host->Release();
}

TEST_F(TWin32AnnouncementProvider, AnswersToItsOwnInterfacesOnly)
{
    void* object = nullptr;
    ASSERT_EQ(Provider->QueryInterface(__uuidof(IRawElementProviderSimple), &object), S_OK);
    EXPECT_EQ(object, static_cast<IRawElementProviderSimple*>(Provider.get()));
    static_cast<IUnknown*>(object)->Release();
    // The pointer still holds the earlier, released interface, so the next check proves that a
    // refusal sets it to null, as COM requires.
    EXPECT_EQ(Provider->QueryInterface(__uuidof(IDispatch), &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
}

// UI Automation may keep a reference after the status text is gone: it then hears so.
TEST_F(TWin32AnnouncementProvider, OnceDisconnectedSaysItsElementIsGone)
{
    // The window still exists here, so the refusals come from Disconnect and not from a dead
    // handle.
    Provider->Disconnect();
    VARIANT value{};
    EXPECT_EQ(Provider->GetPropertyValue(NameProperty, &value), ElementNotAvailable);
    EXPECT_EQ(value.vt, VT_EMPTY);
    IRawElementProviderSimple* host = nullptr;
    EXPECT_EQ(Provider->get_HostRawElementProvider(&host), ElementNotAvailable);
    EXPECT_EQ(host, nullptr);
}
