#pragma once

#include <QString>

class QWidget;

// Asks where the CSV export goes, proposing the name in the user's documents folder (the home
// folder where there is none). The file chosen, or an empty text when the user cancelled.
QString askCsvFile(QWidget* parent, const QString& proposedName);
