#pragma once

#include <QFileDevice>
#include <QString>

#include <functional>

// Runs body with the file permissions of an ordinary user and returns what it returns
// (0 to 255). Under root, whom permissions do not stop, it runs in a child process that
// has dropped to the user "nobody"; files it must reach need permissions for others.
int runAsOrdinaryUser(const std::function<int()>& body);

// Gives the owner, the group and everyone else the access that the owner bits name, so that
// the body of runAsOrdinaryUser meets the same refusals whether it runs as the owner (the
// tests run by an ordinary user) or as "nobody" (the tests run by root).
bool setAccessForAll(const QString& path, QFileDevice::Permissions ownerAccess);
