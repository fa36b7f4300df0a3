#pragma once

#include <QObject>

class QLockFile;

// Ends the program as closing its window does when the system asks it to stop: SIGTERM,
// SIGHUP or SIGINT on Linux (a logout, a shutdown, kill), the end of the desktop session on
// Windows. Every window is closed, an open in-place edit discarded, nothing is saved and the
// register lock is released; main then returns 0.
//
// While a box of an operation is open, the operation waits on it and would go on to save
// when it closed. The program then ends at once, as 退出 does: the lock released, status 0,
// and the step under way is not saved (a deletion whose box was showing stays undone, in
// the store file and the deletion log alike).
//
// One per program, made in main once the lock is held: it takes over those signals.
class SessionEnd : public QObject {
    Q_OBJECT

public:
    explicit SessionEnd(QLockFile* registerLock);
    ~SessionEnd() override;

private:
    void end();

    QLockFile* registerLock_;
};
