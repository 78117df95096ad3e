// Preloaded into a process, kills it with SIGKILL right before its KILL_AT_COUNT-th operation on a
// file below KILL_AT_DIR (opening, writing in place or at the end, syncing, cutting, closing,
// renaming, removing), as a power cut or
// a kill would end it there. A process that ends without reaching the count exits normally. With
// KILL_AT_APPEND, it appends KILL_AT_LINE to that file there instead, as another writer would, and
// creates the file KILL_AT_MARK to say so, holding how often the process had opened that file.
// With KILL_AT_REMOVE, it removes that file there, as another instance merging it would, and
// creates the mark as well.

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
// Descriptors from 4096 up fit no slot in watched, so nothing done through them is counted.
constexpr int maxFds = 4096;
// One flag per descriptor number: opened() sets it from the path and close() clears it, because
// calls such as write() and fsync() get only the number and not the path.
bool watched[maxFds];
// Moves only while KILL_AT_COUNT is set, since step() leaves before the increment without it.
long operations = 0;

// Compares the leading characters as text, so a path counts only when it is spelt with the same
// beginning as KILL_AT_DIR. A null path or an unset variable matches nothing.
bool below(const char* path)
{
    const char* dir = std::getenv("KILL_AT_DIR");
    return dir && path && std::strncmp(path, dir, std::strlen(dir)) == 0;
}

// RTLD_NEXT finds the function of that name in the objects loaded after this one, normally the C
// library's. Calling open() or write() directly would come back to the wrappers here.
template <typename Function> Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Works through next() throughout, so these operations are not counted and cannot lead back into
// step(). O_CREAT makes an empty line enough to create the file, which is how the mark is left
// after a removal.
void append(const char* path, const char* line)
{
    const int fd = next<int (*)(const char*, int, mode_t)>("open")(path, O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0)
        return;
    next<ssize_t (*)(int, const void*, size_t)>("write")(fd, line, std::strlen(line));
    next<int (*)(int)>("close")(fd);
}

// How often the process opened the file that KILL_AT_APPEND names.
int looks = 0;

// Runs before the real operation. With KILL_AT_COUNT=3 the first two operations go through and the
// third finds the process killed before it takes effect. In the append and remove modes the
// process lives on, and as the counter then passes 3, the action happens once.
void step()
{
    const char* count = std::getenv("KILL_AT_COUNT");
    if (!count || ++operations != std::atol(count))
        return;
    // Removal is looked up first, so it wins when KILL_AT_APPEND is set as well.
    if (const char* path = std::getenv("KILL_AT_REMOVE")) {
        next<int (*)(const char*)>("unlink")(path);
        append(std::getenv("KILL_AT_MARK"), "");
    } else if (const char* path = std::getenv("KILL_AT_APPEND")) {
        append(path, std::getenv("KILL_AT_LINE"));
        // The mark comes after the line, so whoever sees the mark knows that the append has been
        // tried. An open that triggers this is not yet in looks, as opened() counts it afterwards.
        append(std::getenv("KILL_AT_MARK"), std::to_string(looks).c_str());
    } else
        ::kill(::getpid(), SIGKILL);
}

// The range test has to stay in front of the array access: callers may pass -1 or a number beyond
// the table.
void stepOn(int fd)
{
    if (fd >= 0 && fd < maxFds && watched[fd])
        step();
}

// Takes the result of a real open and hands it back unchanged. Failed opens leave both the flags
// and looks alone.
int opened(int fd, const char* path)
{
    const char* appended = std::getenv("KILL_AT_APPEND");
    if (fd >= 0 && appended && path && std::strcmp(path, appended) == 0)
        ++looks;
    // Written for paths outside the directory too, so that a reused number does not keep the flag
    // of an earlier file.
    if (fd >= 0 && fd < maxFds)
        watched[fd] = below(path);
    return fd;
}

// Callers pass a mode only along with flags that can create a file; reading an argument that was
// not passed is undefined, hence 0 for the rest.
mode_t modeOf(int flags, va_list& args)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(args, int)) : 0;
}
} // namespace

extern "C" {
// C linkage keeps the plain name, by which the preloaded wrapper takes the place of the library's
// function. The step comes first, so a kill here leaves the file neither created nor truncated.
int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    if (below(path))
        step();
    return opened(next<int (*)(const char*, int, mode_t)>("open")(path, flags, mode), path);
}

int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    if (below(path))
        step();
    return opened(next<int (*)(const char*, int, mode_t)>("open64")(path, flags, mode), path);
}

int openat(int dirFd, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    if (below(path))
        step();
    return opened(next<int (*)(int, const char*, int, mode_t)>("openat")(dirFd, path, flags, mode), path);
}

int openat64(int dirFd, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    if (below(path))
        step();
    return opened(next<int (*)(int, const char*, int, mode_t)>("openat64")(dirFd, path, flags, mode), path);
}

// Fortified builds of glibc programs call this entry for an open without a mode, so it needs its
// own wrapper to be counted.
int __open_2(const char* path, int flags)
{
    if (below(path))
        step();
    return opened(next<int (*)(const char*, int)>("__open_2")(path, flags), path);
}

int __open64_2(const char* path, int flags)
{
    if (below(path))
        step();
    return opened(next<int (*)(const char*, int)>("__open64_2")(path, flags), path);
}

ssize_t write(int fd, const void* buffer, size_t size)
{
    stepOn(fd);
    return next<ssize_t (*)(int, const void*, size_t)>("write")(fd, buffer, size);
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset)
{
    stepOn(fd);
    return next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(fd, buffer, size, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t size, off64_t offset)
{
    stepOn(fd);
    return next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64")(fd, buffer, size, offset);
}

int fsync(int fd)
{
    stepOn(fd);
    return next<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd)
{
    stepOn(fd);
    return next<int (*)(int)>("fdatasync")(fd);
}

int ftruncate(int fd, off_t length)
{
    stepOn(fd);
    return next<int (*)(int, off_t)>("ftruncate")(fd, length);
}

int ftruncate64(int fd, off64_t length)
{
    stepOn(fd);
    return next<int (*)(int, off64_t)>("ftruncate64")(fd, length);
}

// The step needs the flag, so it is cleared only afterwards. Without the clearing, a pipe or
// socket given the same number later would be counted as a file.
int close(int fd)
{
    stepOn(fd);
    if (fd >= 0 && fd < maxFds)
        watched[fd] = false;
    return next<int (*)(int)>("close")(fd);
}

// Either name below the directory is enough, and a rename inside it is still one operation.
int rename(const char* from, const char* to)
{
    if (below(from) || below(to))
        step();
    return next<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    if (below(from) || below(to))
        step();
    return next<int (*)(int, const char*, int, const char*)>("renameat")(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    if (below(from) || below(to))
        step();
    return next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2")(fromDir, from, toDir, to,
                                                                                        flags);
}

int unlink(const char* path)
{
    if (below(path))
        step();
    return next<int (*)(const char*)>("unlink")(path);
}

int link(const char* from, const char* to)
{
    if (below(from) || below(to))
        step();
    return next<int (*)(const char*, const char*)>("link")(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    if (below(from) || below(to))
        step();
    return next<int (*)(int, const char*, int, const char*, int)>("linkat")(fromDir, from, toDir, to, flags);
}

int mkdir(const char* path, mode_t mode)
{
    if (below(path))
        step();
    return next<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}
}
