#pragma once

#include "operations/restoring.h"
#include "records/deletion_log_reader.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <vector>

// What 恢复已删除的试块… offers, as the restore reads it when the model is made from the desk:
// the deletions of the log beside its store file, newest first, each heading with its rows
// under it: the six cells of a row and a note: why it cannot be ticked, if it cannot, or that
// the register holds its number. Rows whose line may come back no more (restoring.h) are not
// enabled, so that views draw them greyed. The newest deletion's rows that may come back start
// ticked.
class RestoreListModel : public QAbstractItemModel {
    Q_OBJECT

public:
    static constexpr int kNoteColumn = kColumnCount;

    explicit RestoreListModel(const RegisterDesk& desk, QObject* parent = nullptr);

    // The log as read, for what the dialog says of it.
    const DeletedRows& deleted() const { return deleted_; }
    // The ticked rows, in the log's order.
    std::vector<LoggedRow> tickedRows() const;
    bool anyTicked() const { return tickedTotal_ > 0; }
    // 恢复: brings back the ticked rows (restoreDeletedRows).
    void restoreTicked(RegisterDesk& desk) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    enum class Standing { Free, InRegister, SameLineTicked };

    // An index's place: a heading (row -1) or a row under it.
    struct Place {
        int group;
        int row;
    };
    Place placeOf(const QModelIndex& index) const;
    const RegisterLine& line(const Place& place) const;
    Standing standing(const Place& place) const;
    QString note(const Place& place) const;
    void setTicked(const Place& place, bool ticked);

    const DeletionLogContent& log() const { return deleted_.reading.content; }

    DeletedRows deleted_;
    RestoreAllowance allowance_;
    // The specimen numbers that the register holds.
    QSet<QByteArray> numbersTaken_;
    // The log's entries that are deletions, newest first.
    std::vector<int> groups_;
    // Per group, per row.
    std::vector<std::vector<bool>> ticked_;
    // Keyed by a row's line.
    QHash<QByteArray, int> tickedPerLine_;
    int tickedTotal_ = 0;
    // Every row of each line, so that a tick can update the others of its line.
    QHash<QByteArray, QList<Place>> copies_;
    QStringList titles_;
};
