#pragma once

#include <QtGlobal>

#include <functional>

// Runs body in a child process that may make no file larger than the given number of bytes:
// a write past that fails part-way, as on a full disk, until body calls liftFileSizeLimit.
// Returns what body returns (0 to 255), or -1 when the child did not end normally.
int runWithFileSizeLimit(qint64 bytes, const std::function<int()>& body);
bool liftFileSizeLimit();
