#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// Keeps a copy of a file the test made (a printed PDF) in the build's artifacts folder, for a
// look or a picture in docs/, where that folder may be written: any user runs the tests, and the
// build tree may be another's. The test itself works on its own temporary copy.
inline void keepAsArtifact(const QString& file, const QString& name) {
    const QDir artifacts(QStringLiteral(QUORVEL_ARTIFACTS));
    if (!artifacts.mkpath(QStringLiteral(".")))
        return;
    QFile::remove(artifacts.filePath(name));
    QFile::copy(file, artifacts.filePath(name));
}
