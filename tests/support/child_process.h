#pragma once

#include <functional>

// Runs body in a child process, once prepare has made that process what the test needs (a
// user, a limit). Returns what body returns (0 to 255), 255 when prepare failed, or -1 when
// the child could not start or did not end normally.
int runInChild(const std::function<bool()>& prepare, const std::function<int()>& body);
