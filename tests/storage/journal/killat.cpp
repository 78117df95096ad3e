// Kills the process it is preloaded into (LD_PRELOAD) right before its KILL_AT-th file operation,
// so that a test can stop a writer between any two of its steps.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
// Counts the calls of all wrappers together and kills before the caller forwards its own: with
// KILL_AT=3, two operations go through and the third never reaches the file.
void step()
{
    static long operations = 0;
    static const long killAt = std::getenv("KILL_AT") ? std::atol(std::getenv("KILL_AT")) : 0;
    // Without a positive KILL_AT the counter stays still and the process runs on. SIGKILL cannot
    // be caught, so no destructor or buffer flush runs.
    if (killAt > 0 && ++operations == killAt)
        std::raise(SIGKILL);
}

// RTLD_NEXT looks past this library; calling the name directly would enter the wrapper again
// without end. The pointer passed in only supplies the type.
template <typename Function> Function real(Function, const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" {
ssize_t write(int fd, const void* buffer, size_t count)
{
    step();
    return real(&write, "write")(fd, buffer, count);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    step();
    return real(&pwrite, "pwrite")(fd, buffer, count, offset);
}

// A symbol apart from pwrite: without its own wrapper such a call would go uncounted.
ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset)
{
    step();
    return real(&pwrite64, "pwrite64")(fd, buffer, count, offset);
}

int fsync(int fd)
{
    step();
    return real(&fsync, "fsync")(fd);
}

int fdatasync(int fd)
{
    step();
    return real(&fdatasync, "fdatasync")(fd);
}

int ftruncate(int fd, off_t length)
{
    step();
    return real(&ftruncate, "ftruncate")(fd, length);
}

int rename(const char* from, const char* to)
{
    step();
    return real(&rename, "rename")(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    step();
    return real(&renameat, "renameat")(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    step();
    return real(&renameat2, "renameat2")(fromDir, from, toDir, to, flags);
}
}
