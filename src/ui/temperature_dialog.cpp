#include "ui/temperature_dialog.h"

#include "ui/degree_day_print.h"
#include "ui/modal_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TemperatureDialog::TemperatureDialog(RegisterDesk& desk, TemperatureBook& book, QWidget* parent)
    : QDialog(parent), model_(desk, book) {
    setWindowTitle(u"日平均温度"_s);

    auto* note =
        new QLabel(u"从最早一组同条件试块的成型日到今天。输入当天的日平均温度，"
                   u"或 2、8、14、20 时的四个读数（日平均温度取其平均值，精确到 0.1 ℃）。"_s,
                   this);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);

    auto* days = new QTableView(this);
    days->setObjectName(u"temperatureDays"_s);
    days->setModel(&model_);
    days->verticalHeader()->hide();
    days->setSelectionBehavior(QAbstractItemView::SelectItems);
    days->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    days->resizeColumnsToContents();
    days->horizontalHeader()->setStretchLastSection(true);
    // Today, the day most often typed, at hand.
    days->setCurrentIndex(model_.index(model_.rowCount() - 1, TemperatureDaysModel::MeanColumn));
    days->scrollToBottom();

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print = buttons->addButton(u"打印…"_s, QDialogButtonBox::ActionRole);
    print->setObjectName(u"printButton"_s);
    print->setAutoDefault(false);
    QPushButton* close = buttons->addButton(u"关闭"_s, QDialogButtonBox::RejectRole);
    close->setObjectName(u"closeButton"_s);
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(print, &QPushButton::clicked, this, [this, &desk, &book] {
        previewDegreeDayForms(
            degreeDayForms(desk.table, book.record, desk.clock.currentDateTime().date()), this);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(days);
    layout->addWidget(buttons);
    resize(640, 480);
    days->setFocus();
}

void editDailyTemperatures(RegisterDesk& desk, TemperatureBook& book, QWidget* parent) {
    TemperatureDialog dialog(desk, book, parent);
    execGivingFocusBack(dialog);
}
