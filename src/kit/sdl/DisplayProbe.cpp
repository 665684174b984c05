#include "kit/sdl/DisplayProbe.h"

// clang-format off
// The kit's own header before the X headers, whose macros (Status, Bool)
// would rename the kit's words.
// clang-format on

#include <X11/Xlib.h>
#include <dirent.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace kit {

long DisplayProbe::freeDescriptors() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return -1;
    }
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr) {
        return errno == EMFILE || errno == ENFILE ? 0 : -1;
    }
    // Only the numbers below the limit count: a descriptor inherited above
    // it takes none of them.
    long open = 0;
    while (const dirent* entry = ::readdir(folder)) {
        char* end = nullptr;
        unsigned long long number = std::strtoull(entry->d_name, &end, 10);
        open += entry->d_name[0] != '.' && *end == '\0' && number < limit.rlim_cur ? 1 : 0;
    }
    ::closedir(folder);
    // The folder's own descriptor was among them.
    long free = static_cast<long>(limit.rlim_cur) - (open - 1);
    return free > 0 ? free : 0;
}

std::string DisplayProbe::descriptorShortage() {
    errno = 0;
    Display* display = XOpenDisplay(nullptr);
    int error = errno;
    if (display != nullptr) {
        XCloseDisplay(display);
    }
    // A display that cannot be reached for another reason (none named, no
    // server there) is not a matter of descriptors, however few are free.
    long free = freeDescriptors();
    bool tooFew =
        display == nullptr ? error == EMFILE || error == ENFILE : free >= 0 && free < kDescriptorsForVideo;
    if (!tooFew) {
        return "";
    }
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    char text[128];
    if (error == ENFILE) {
        std::snprintf(text, sizeof text,
                      "no file descriptor left to open the display (the system's table is full)");
    } else {
        std::snprintf(text, sizeof text,
                      "no file descriptor left to open the display (%ld free; ulimit -n %llu)",
                      free < 0 ? 0L : free, static_cast<unsigned long long>(limit.rlim_cur));
    }
    return text;
}

}  // namespace kit
