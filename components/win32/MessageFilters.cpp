#include "Win32Private.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The filters in front of one window's own procedure, which the window's procedure was
// replaced by. A comctl32 subclass would ask the window's property for its filters on every
// message, which under Wine is a round trip to the server; this table is the program's own.
struct TFilterChain {
    WNDPROC Original = nullptr;
    // In the order added; a stopped one stays as an empty place, so that a message running
    // through the chain meanwhile keeps its place.
    std::vector<std::pair<TFilterId, std::shared_ptr<TMessageFilter>>> Filters;
};

// The windows are the GUI thread's, and so is the table.
std::unordered_map<HWND, std::shared_ptr<TFilterChain>>& Chains()
{
    static std::unordered_map<HWND, std::shared_ptr<TFilterChain>> chains;
    return chains;
}

// The filter a message is in, for DefaultAnswer: innermost last.
struct TRunning {
    HWND Window;
    std::shared_ptr<TFilterChain> Chain;
    std::size_t Place;
};
std::vector<TRunning>& Running()
{
    static std::vector<TRunning> running;
    return running;
}

// The filter a message is in, for as long as it is.
class TRunningScope {
public:
    explicit TRunningScope(TRunning running) { Running().push_back(std::move(running)); }
    ~TRunningScope() { Running().pop_back(); }
    TRunningScope(const TRunningScope&) = delete;
    TRunningScope& operator=(const TRunningScope&) = delete;
};

// Runs the filters before the place, the last first, then the window's own procedure.
LRESULT Pass(HWND window, const std::shared_ptr<TFilterChain>& chain, std::size_t place, UINT message, WPARAM wParam,
             LPARAM lParam)
{
    while (place-- > 0) {
        const std::shared_ptr<TMessageFilter> filter = chain->Filters[place].second;
        if (!filter) continue;
        try {
            const TRunningScope running({window, chain, place});
            LRESULT result = 0;
            if ((*filter)(message, wParam, lParam, result)) return result;
        } catch (...) {
            // No exception crosses a window procedure; the window handles the message itself.
        }
    }
    return CallWindowProcW(chain->Original, window, message, wParam, lParam);
}

LRESULT CALLBACK ChainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto found = Chains().find(window);
    if (found == Chains().end()) return DefWindowProcW(window, message, wParam, lParam);
    // Kept alive here: the window's end takes it out of the table.
    const std::shared_ptr<TFilterChain> chain = found->second;
    const LRESULT result = Pass(window, chain, chain->Filters.size(), message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain->Original));
        Chains().erase(window);
    }
    return result;
}

} // namespace

TFilterId FilterMessages(HWND window, TMessageFilter filter)
{
    static TFilterId next = 0;
    if (!window) return 0;
    std::shared_ptr<TFilterChain>& chain = Chains()[window];
    if (!chain) {
        chain = std::make_shared<TFilterChain>();
        chain->Original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChainProcedure)));
        if (!chain->Original) {
            const DWORD error = GetLastError();
            Chains().erase(window);
            SetLastError(error);
            ThrowLastError("A window's messages could not be watched");
        }
    }
    chain->Filters.emplace_back(++next, std::make_shared<TMessageFilter>(std::move(filter)));
    return next;
}

void StopFiltering(HWND window, TFilterId filter)
{
    const auto found = Chains().find(window);
    if (found == Chains().end()) return;
    for (auto& [id, function] : found->second->Filters)
        if (id == filter) function.reset();
}

LRESULT DefaultAnswer(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    for (auto running = Running().rbegin(); running != Running().rend(); ++running) {
        if (running->Window != window) continue;
        // Copied: the filters it passes to push their own.
        const TRunning current = *running;
        return Pass(window, current.Chain, current.Place, message, wParam, lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void FilterClicks(HWND button, std::function<void()> clicked)
{
    FilterMessages(button, [clicked = std::move(clicked)](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
        if (message != WM_CONTROL_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
        clicked();
        result = 0;
        return true;
    });
}
