#include "ordinary_user.h"

#include <QFile>

#ifdef Q_OS_WIN

// Windows has no user to switch to here: the body runs as the user who runs the tests, and
// the tests that need the refusals an ordinary user meets are left out there.
int runAsOrdinaryUser(const std::function<int()>& body) {
    return body();
}

#else

#include "child_process.h"

#include <unistd.h>

int runAsOrdinaryUser(const std::function<int()>& body) {
    if (geteuid() != 0)
        return body();
    constexpr uid_t kNobody = 65534;
    return runInChild([] { return setgid(kNobody) == 0 && setuid(kNobody) == 0; }, body);
}

#endif

bool setAccessForAll(const QString& path, QFileDevice::Permissions ownerAccess) {
    // Qt's permission bits hold owner, user, group and other in successive nibbles.
    const auto owner = ownerAccess.toInt() & 0x7000;
    return QFile::setPermissions(
        path, QFileDevice::Permissions::fromInt(owner | owner >> 8 | owner >> 12));
}
