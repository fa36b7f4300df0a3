#include "child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int runInChild(const std::function<bool()>& prepare, const std::function<int()>& body) {
    // Nothing buffered before the fork is written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        _exit(prepare() ? body() : 255);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
