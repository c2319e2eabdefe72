// The process entry. It links nothing but the C library and loads the host from the data folder
// beside the executable, so a tree without its data folder is a failed start (exit 1) with a
// message, not a loader error.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

int main(int argc, char *argv[])
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) {
        std::fprintf(stderr, "Cannot find the folder of the executable\n");
        return 1;
    }
    std::string folder(path, size_t(length));
    folder.erase(folder.rfind('/'));
    const std::string library = folder + "/data/libcorvane_host.so";
    void *host = ::dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!host) {
        std::fprintf(stderr, "Cannot start the desk: %s\n", ::dlerror());
        return 1;
    }
    using HostMain = int (*)(int, char **);
    const auto hostMain = reinterpret_cast<HostMain>(::dlsym(host, "corvane_host_main"));
    if (!hostMain) {
        std::fprintf(stderr, "Cannot start the desk: %s has no entry\n", library.c_str());
        return 1;
    }
    return hostMain(argc, argv);
}
