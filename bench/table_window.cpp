// The reference for the program's start-up with a screenful of rows: a plain QTableView as
// the only window, the size of the program's list, showing the same rows and columns as the
// program does with the sample register of that many rows, in the same fonts: the cells and
// titles in the desktop's font, the due dates in its bold (the program draws today's and
// overdue dates so, and its arrow label opens the bold face whatever the rows).

#include "records/record_table.h"
#include "sample_register.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int rows = kScreenfulRows;
    RecordTable table;
    table.appendRows(sampleRecords(rows));

    QStandardItemModel model(rows, kColumnCount);
    for (int column = 0; column < kColumnCount; ++column)
        model.setHorizontalHeaderItem(
            column, new QStandardItem(
                        table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()));
    QFont bold;
    bold.setBold(true);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            auto* item = new QStandardItem(table.index(row, column).data().toString());
            if (column == columnIndex(Column::DueDate))
                item->setFont(bold);
            model.setItem(row, column, item);
        }
    }

    QTableView view;
    view.setModel(&model);
    view.verticalHeader()->hide();
    view.horizontalHeader()->setDefaultSectionSize(472 / kColumnCount);
    view.resize(472, 392);
    view.show();
    return app.exec();
}
