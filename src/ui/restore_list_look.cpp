#include "ui/restore_list_look.h"

#include <QFont>

QVariant RestoreListLookModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::FontRole || index.parent().isValid() || index.column() != 0)
        return RestoreListModel::data(index, role);
    QFont bold;
    bold.setBold(true);
    return bold;
}
