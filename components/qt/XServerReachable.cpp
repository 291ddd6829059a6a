/*
 * Splits a display name into host and number, then tries to connect to the socket that belongs to
 * them, closing it again without sending anything. An empty host or "unix" leads to the local
 * sockets, other hosts to TCP. A malformed name, a failed lookup and a timeout all give false.
 */
#include "QtPrivate.h"

#include <charconv>
#include <cstddef>
#include <cerrno>
#include <cstring>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Holds for each address in turn, so a host with several silent addresses can take a multiple of
// it.
constexpr int ConnectTimeoutMs = 2000;

class TSocket {
public:
    explicit TSocket(int fd) : FFd(fd) {}
    ~TSocket()
    {
        if (FFd >= 0) ::close(FFd);
    }
    // A copy would close the same descriptor a second time.
    TSocket(const TSocket&) = delete;
    TSocket& operator=(const TSocket&) = delete;
    int Fd() const { return FFd; }

private:
    int FFd;
};

// PATH as a local socket's address; abstract, as Xlib tries first, with a leading zero byte.
bool ConnectLocal(const std::string& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // An abstract name is as long as the length says, so no closing zero is counted; a path counts
    // one. "/tmp/.X11-unix/X0" has 17 characters and takes 18 bytes of sun_path either way: 1 + 17
    // or 17 + 1.
    const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    // Without blocking: a server whose backlog is full is there all the same.
    const TSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    return socket.Fd() >= 0 &&
           (::connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&address), length) == 0 || errno == EAGAIN);
}

// A connection that takes longer than a start may wait is taken for none.
bool Connects(const addrinfo& address)
{
    const TSocket socket(::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, address.ai_protocol));
    if (socket.Fd() < 0) return false;
    if (::connect(socket.Fd(), address.ai_addr, address.ai_addrlen) == 0) return true;
    if (errno != EINPROGRESS) return false;
    pollfd waiting{socket.Fd(), POLLOUT, 0};
    int error = 0;
    socklen_t length = sizeof error;
    // A socket becomes writable when connecting fails too, so only SO_ERROR tells whether it
    // succeeded.
    return ::poll(&waiting, 1, ConnectTimeoutMs) == 1 &&
           ::getsockopt(socket.Fd(), SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool ConnectTcp(const std::string& host, unsigned port)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool connected = false;
    for (const addrinfo* each = found; each && !connected; each = each->ai_next) connected = Connects(*each);
    ::freeaddrinfo(found);
    return connected;
}

} // namespace

bool XServerReachable(std::string_view display, const std::string& socketDir)
{
    // "localhost:10.0" gives the host "localhost" and the number 10, thus port 6010; the screen is
    // dropped.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos) return false;
    const std::string host(display.substr(0, colon));
    std::string_view rest = display.substr(colon + 1);
    rest = rest.substr(0, rest.find('.'));
    unsigned number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The end must be reached, which refuses "1x", and 59535 is the last number whose port, 65535,
    // exists.
    if (rest.empty() || error != std::errc() || end != rest.data() + rest.size() || number > 59535) return false;
    if (host.empty() || host == "unix") {
        const std::string path = socketDir + "/X" + std::to_string(number);
        return ConnectLocal(path, true) || ConnectLocal(path, false);
    }
    return ConnectTcp(host, 6000 + number);
}
