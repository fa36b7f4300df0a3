#pragma once

#include "interfaces/clock.h"
#include "operations/due_state.h"
#include "records/record_table.h"

#include <QIdentityProxyModel>

#include <optional>
#include <vector>

// The register as the views show it, with each row's due state read against the clock: the
// due-date column answers DueStateRole and, as its tooltip, the state in words; the counts of
// 今日到期's tooltip, the printed sheet and the export read the same states. A row is read
// once a day: what was read is kept until the table changes where a due state comes from
// (rows, the molding date, the due date) or the day turns.
class DueStateModel : public QIdentityProxyModel {
    Q_OBJECT

public:
    // A DueState, as an int.
    enum Role { DueStateRole = RecordTable::GbkRole + 1 };

    DueStateModel(RecordTable& table, const Clock& clock, QObject* parent = nullptr);

    const RecordTable& table() const { return table_; }
    // Today by the clock: the day that views read the states against.
    QDate today() const;
    DueReading reading(int row, const QDate& today) const;
    DueCounts counts(const QDate& today) const;
    // Tells the views that every due state may have changed, when the day has turned.
    void dayTurned();

    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Drops what was read; const, as what is kept is only a cache of the table.
    void forget() const;
    // Forgets what was read against another day.
    const DueStateReader& readerFor(const QDate& today) const;

    const RecordTable& table_;
    const Clock& clock_;
    mutable std::optional<DueStateReader> reader_;
    mutable std::vector<std::optional<DueReading>> readings_;
    mutable std::optional<DueCounts> counts_;
};
