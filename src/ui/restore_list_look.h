#pragma once

#include "operations/restore_list_model.h"

// The log's deletions as the restore dialog shows them: each heading in bold, above its rows.
class RestoreListLookModel : public RestoreListModel {
    Q_OBJECT

public:
    using RestoreListModel::RestoreListModel;

    QVariant data(const QModelIndex& index, int role) const override;
};
