#include "platform/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/Files.h"

namespace FolderLock {
namespace {
int g_fd = -1;
}

bool Acquire(const std::string& folder, std::string* error) {
    Release();
    const std::string path = Files::Combine(folder, FileName);
    // Close-on-exec: a program the game starts (a browser for a web page) must not inherit the lock.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);  // flock needs no write access
    if (fd < 0) return true;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        close(fd);
        if (e != EWOULDBLOCK) return true;
        if (error)
            *error = "another copy of the game is already running on the data folder " + folder +
                     "; close it first, or start this one with another --data-dir";
        return false;
    }
    g_fd = fd;
    return true;
}

void Release() {
    if (g_fd >= 0) close(g_fd);
    g_fd = -1;
}
}  // namespace FolderLock
