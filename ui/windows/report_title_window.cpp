/*
 * A dialog for the report's title data. Its form supplies the outer layout, and the code adds one
 * labelled line edit for each entry in report::reportTitleFields, in table order. showTitle and
 * title() walk the same table by index and go through each entry's member pointer. So what one
 * writes into the edits the other reads back into the same ReportTitle members.
 */
#include "ui/windows/report_title_window.h"

#include "ui/window_icons.h"
#include "ui/windows/forms.h"
#include "ui_report_title_window.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ReportTitleWindow::ReportTitleWindow(QWidget* parent) : QDialog(parent)
{
    // The form lays out the window; the rows, one a field, are made here.
    Ui::ReportTitleWindowForm form;
    form.setupUi(this);
    ui::applyPixelSizes(this);
    setWindowTitle(QString::fromUtf8(report::reportTitleWindowTitle));
    setWindowIcon(ui::programIcon());

    // The array's size is the table's size, so one index i serves both the edits and the table.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const report::ReportTitleField& field = report::reportTitleFields[i];
        fields[i] = new QLineEdit(this);
        // Each edit is named after its field's key, so it can be found by that name.
        fields[i]->setObjectName(QString::fromLatin1(field.key));
        fields[i]->setMinimumWidth(420);
        // The label names its field, for the eye and for a screen reader.
        auto* label = new QLabel(QString::fromUtf8(field.label) + QLatin1Char(':'), this);
        // Making the edit the label's buddy lets a mnemonic in the label move the focus to the
        // edit.
        label->setBuddy(fields[i]);
        form.fields->addRow(label, fields[i]);
    }
    // OK accepts and Cancel rejects. The dialog does not read the edits itself; its caller does,
    // through title().
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form.layout->addWidget(buttons);
}

void ReportTitleWindow::showTitle(const report::ReportTitle& title)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(QString::fromStdString(title.*report::reportTitleFields[i].field));
}

report::ReportTitle ReportTitleWindow::title() const
{
    // Starts from a default ReportTitle; each member listed in the table is then overwritten with
    // its edit's text.
    report::ReportTitle title;
    for (std::size_t i = 0; i < fields.size(); ++i)
        title.*report::reportTitleFields[i].field = fields[i]->text().toStdString();
    return title;
}
