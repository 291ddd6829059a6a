#pragma once

#include <sys/types.h>

#include <memory>

// An X server of the benchmark's own: Xvfb picks a free display and says which; DISPLAY and
// QT_QPA_PLATFORM point at it for as long as it lives.
class TPrivateXServer {
public:
    // None when DISPLAY already names a server; Qt is sent to X either way.
    static std::unique_ptr<TPrivateXServer> StartUnlessThereIsADisplay();

    TPrivateXServer();
    ~TPrivateXServer();
    TPrivateXServer(const TPrivateXServer&) = delete;
    TPrivateXServer& operator=(const TPrivateXServer&) = delete;

private:
    pid_t FPid = 0;
};
