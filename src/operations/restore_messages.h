#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Rows that 恢复 brought back, but the store file did not take: they are out of the list
// again, and still in the deletion log.
QString restoreNotSavedMessage(const QString& storeFile);

// The specimen numbers, as GBK bytes, that rows brought back share with other rows.
QString doubledNumbersMessage(const QList<QByteArray>& numbers);
