#pragma once

#include "ordinary_user.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// A fresh directory for a store file "lq.vx", with its bytes at hand.
class StoreDirTest : public testing::Test {
protected:
    QString path() const { return dir.filePath("lq.vx"); }

    void writeFile(const QByteArray& bytes) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readFile() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Runs the step as an ordinary user while the store file and its folder have the given
    // rights, then gives both back their owner's: the step's result, or -1 when the rights
    // could not be set.
    int runWithStoreAccess(QFileDevice::Permissions folder, QFileDevice::Permissions file,
                           const std::function<int()>& step) const {
        const int result = setAccessForAll(path(), file) && setAccessForAll(dir.path(), folder)
                               ? runAsOrdinaryUser(step)
                               : -1;
        setAccessForAll(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setAccessForAll(path(), QFile::ReadOwner | QFile::WriteOwner);
        return result;
    }

    QTemporaryDir dir;
};
