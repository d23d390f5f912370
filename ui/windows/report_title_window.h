#pragma once

#include "report/report_title.h"

#include <QDialog>

#include <array>

class QDialogButtonBox;
class QLineEdit;

// "Дані звіту": the fields of the title page every document to edit begins
// with, from the institution to the year. It shows the fields it is given
// and, once the user accepts them, gives them back; keeping them between
// runs is its caller's.
class ReportTitleWindow : public QDialog {
    Q_OBJECT

public:
    explicit ReportTitleWindow(QWidget* parent);

    void showTitle(const report::ReportTitle& title);
    // The fields as typed.
    report::ReportTitle title() const;

    std::array<QLineEdit*, report::reportTitleFields.size()> fields;
    QDialogButtonBox* buttons;
};
