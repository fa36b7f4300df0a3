#pragma once

#include "records/register_desk.h"
#include "ui/restore_list_look.h"

#include <QDialog>

#include <vector>

// The deletions of the log with a check box on every row, the newest deletion's rows
// ticked, and what of the log could not be read. "恢复" (the default button, so Enter)
// accepts with the ticked rows; "取消" and Esc reject.
class RestoreDialog : public QDialog {
    Q_OBJECT

public:
    RestoreDialog(const RegisterDesk& desk, QWidget* parent);

    std::vector<LoggedRow> tickedRows() const { return model_.tickedRows(); }
    void restoreTicked(RegisterDesk& desk) const { model_.restoreTicked(desk); }

private:
    RestoreListLookModel model_;
};

// 恢复已删除的试块…: offers the deletions that the restore reads from the log, and has it bring
// back the rows that the user keeps ticked when the dialog is accepted.
void restoreFromDeletionLog(RegisterDesk& desk, QWidget* parent);
