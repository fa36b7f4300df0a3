#include "file_size_limit.h"

#include "child_process.h"

#include <sys/resource.h>

#include <csignal>

int runWithFileSizeLimit(qint64 bytes, const std::function<int()>& body) {
    return runInChild(
        [bytes] {
            // A write past the limit then fails with an error instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            // Only the soft limit: the child may lift it again.
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = rlim_t(bytes);
            return setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        body);
}

bool liftFileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}
