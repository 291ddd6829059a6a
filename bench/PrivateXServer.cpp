#include "PrivateXServer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

extern char** environ;

std::unique_ptr<TPrivateXServer> TPrivateXServer::StartUnlessThereIsADisplay()
{
    std::unique_ptr<TPrivateXServer> server;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) server = std::make_unique<TPrivateXServer>();
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    return server;
}

TPrivateXServer::TPrivateXServer()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    std::string fd = std::to_string(pipeEnds[1]);
    std::string args[] = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x800x24", "-nolisten", "tcp"};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(),
                    args[4].data(), args[5].data(), args[6].data(), args[7].data(), nullptr};
    if (posix_spawnp(&FPid, "Xvfb", nullptr, nullptr, argv, environ) != 0) FPid = 0;
    close(pipeEnds[1]);
    std::string display;
    char c = 0;
    while (FPid != 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n') display += c;
    close(pipeEnds[0]);
    if (!display.empty()) setenv("DISPLAY", (":" + display).c_str(), 1);
}

TPrivateXServer::~TPrivateXServer()
{
    if (FPid == 0) return;
    kill(FPid, SIGTERM);
    waitpid(FPid, nullptr, 0);
}
