// Whether an X server answers, asked of real sockets: a listening one, one nobody listens
// on any more, and none.
#include "QtPrivate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Failures don't throw: each constructor records in FOk whether every step succeeded, so a test
// asserts Ok() before it relies on the server.
class TListening {
public:
    // A local socket listening at PATH.
    explicit TListening(const std::string& path) : FFd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address starts zeroed, so copying at most one byte less than the field holds leaves
        // the path terminated.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        FOk = ::bind(FFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(FFd, 16) == 0;
    }
    // A TCP socket listening on the loopback address, at a port the system picks.
    TListening() : FFd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is left at 0 for bind to choose; getsockname then overwrites the address with
        // the real one, so it must come after bind.
        FOk = ::bind(FFd, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(FFd, 16) == 0 &&
              ::getsockname(FFd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        FPort = ntohs(address.sin_port);
    }
    // Closing a local socket leaves its file in the folder, which the test of an abandoned socket
    // depends on.
    ~TListening() { ::close(FFd); }
    // A copy would close the same descriptor twice.
    TListening(const TListening&) = delete;
    TListening& operator=(const TListening&) = delete;
    bool Ok() const { return FOk; }
    unsigned Port() const { return FPort; }

private:
    int FFd;
    bool FOk = false;
    unsigned FPort = 0;
};

class TXServerReachable : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "x11-unix-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        FDir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(FDir); }
    std::string FDir;
};

TEST_F(TXServerReachable, AnswersForALocalServerThatListens)
{
    const TListening server(FDir + "/X7");
    ASSERT_TRUE(server.Ok());
    for (const char* display : {":7", ":7.0", "unix:7", "unix:7.1"}) EXPECT_TRUE(XServerReachable(display, FDir)) << display;
    // ":70" and ":17" contain the 7 that listens, so a match on part of the number would show
    // here.
    for (const char* display : {":8", ":70", ":17"}) EXPECT_FALSE(XServerReachable(display, FDir)) << display;
}

TEST_F(TXServerReachable, IsFalseForASocketNobodyListensOnAnyMore)
{
    { const TListening gone(FDir + "/X3"); }
    ASSERT_TRUE(std::filesystem::exists(FDir + "/X3"));
    EXPECT_FALSE(XServerReachable(":3", FDir));
}

TEST_F(TXServerReachable, AnswersForATcpServerThatListens)
{
    // Held by pointer so that the server can be closed midway and the same display asked for
    // again.
    auto server = std::make_unique<TListening>();
    ASSERT_TRUE(server->Ok());
    // Display n is at TCP port 6000 + n, so port 40000 is display 34000; a lower port would wrap
    // the unsigned subtraction.
    if (server->Port() < 6000) GTEST_SKIP() << "the system gave a port below X's";
    const std::string display = "127.0.0.1:" + std::to_string(server->Port() - 6000);
    EXPECT_TRUE(XServerReachable(display, FDir));
    server.reset();
    EXPECT_FALSE(XServerReachable(display, FDir));
}

TEST_F(TXServerReachable, IsFalseForWhatNamesNoDisplay)
{
    // Display 0 does listen, so malformed text wrongly read as 0, such as ":x" or ":-0", would be
    // answered with true.
    const TListening server(FDir + "/X0");
    ASSERT_TRUE(server.Ok());
    for (const char* display : {"", ":", "0", ":x", ":0x", ": 0", ":-0", ":+0", ":99999999999"})
        EXPECT_FALSE(XServerReachable(display, FDir)) << '"' << display << '"';
}

} // namespace
