#pragma once

#include "operations/restoring.h"
#include "records/deletion_log_reader.h"
#include "records/register_desk.h"
#include "ui/restore_list_model.h"

#include <QDialog>

#include <vector>

// The deletions of the log with a check box on every row, the newest deletion's rows
// ticked, and what of the log could not be read. "恢复" (the default button, so Enter)
// accepts with the ticked rows; "取消" and Esc reject.
class RestoreDialog : public QDialog {
    Q_OBJECT

public:
    // The reading must outlive the dialog.
    RestoreDialog(const DeletionLogReading& reading, const QString& logFile,
                  const RecordTable& table, QWidget* parent);

    std::vector<LoggedRow> tickedRows() const { return model_.tickedRows(); }

private:
    RestoreListModel model_;
};

// 恢复已删除的试块…: reads the log beside the store file, offers its deletions, and brings
// back the rows that the user keeps ticked when the dialog is accepted.
void restoreFromDeletionLog(RegisterDesk& desk, QWidget* parent);
