#include "ui/due_state_look.h"

#include <QFont>
#include <QGuiApplication>

DueStateLook dueStateLook(DueState state) {
    // Each colour keeps a contrast of at least 4.5:1 on both stripes of the list.
    switch (state) {
    case DueState::Overdue:
        return {QColor(176, 0, 32), true, DueMark::Triangle};
    case DueState::Today:
        return {QColor(158, 66, 0), true, DueMark::Dot};
    case DueState::Soon:
        return {QColor(0, 84, 166), false, DueMark::Ring};
    case DueState::NeverFound:
        return {QColor(112, 48, 160), false, DueMark::Question};
    case DueState::Later:
        break;
    }
    return {QColor(Qt::black), false, DueMark::None};
}

namespace {

// A sum stopped at a missing day: grey and slanted, a date not to be trusted until the day's
// temperature is entered. The grey keeps a contrast of at least 4.5:1 on both stripes.
QVariant awaitingTemperatureLook(int role) {
    if (role == Qt::ForegroundRole)
        return QColor(96, 96, 96);
    if (role == Qt::DecorationRole)
        return {};
    QFont slanted;
    slanted.setItalic(true);
    return slanted;
}

} // namespace

DueStateLook dueStateLook(DueState state, bool restDayAhead) {
    if (restDayAhead)
        return {QColor(0, 104, 112), true, DueMark::Diamond};
    return dueStateLook(state);
}

DueStateLook dueStateLookOf(const QModelIndex& dueDateCell) {
    const QVariant state = dueDateCell.data(DueStateModel::DueStateRole);
    return dueStateLook(state.isValid() ? static_cast<DueState>(state.toInt()) : DueState::Later,
                        dueDateCell.data(DueStateModel::RestDayAheadRole).toBool());
}

QVariant DueStateLookModel::data(const QModelIndex& index, int role) const {
    if (index.column() != columnIndex(Column::DueDate) ||
        (role != Qt::ForegroundRole && role != Qt::FontRole && role != Qt::DecorationRole))
        return DueStateModel::data(index, role);
    const QVariant state = DueStateModel::data(index, DueStateRole);
    if (!state.isValid())
        return {};
    if (DueStateModel::data(index, AwaitingTemperatureRole).toBool())
        return awaitingTemperatureLook(role);
    const DueStateLook look = dueStateLook(static_cast<DueState>(state.toInt()),
                                           DueStateModel::data(index, RestDayAheadRole).toBool());
    if (role == Qt::ForegroundRole)
        return look.colour;
    if (role == Qt::DecorationRole)
        return look.mark == DueMark::None ? QVariant() : QVariant(markPixmap(look));
    if (!look.bold)
        return {};
    // Only the weight is set: the view's own font gives the rest.
    QFont bold;
    bold.setBold(true);
    return bold;
}

const QPixmap& DueStateLookModel::markPixmap(const DueStateLook& look) const {
    const std::pair key(static_cast<int>(look.mark), look.colour.rgb());
    auto mark = marks_.find(key);
    if (mark == marks_.end())
        mark = marks_.insert(key, dueMarkPixmap(look.mark, look.colour, QGuiApplication::font()));
    return *mark;
}
