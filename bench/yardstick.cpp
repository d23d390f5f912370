// The yardstick: the plainest Qt Widgets program that shows what the main
// window shows at start (a menu, four input rows, five parameter rows, three
// buttons, in the same fonts) with one hidden 21-point chart, ending after its
// first paint. Against it the start-up benchmark weighs what the program adds:
// its five other windows, all created at start, and its workflow.

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <qcustomplot.h>

namespace {

class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

QFont font(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A group of labelled rows, each with a value widget made by `makeValue`.
template <typename MakeValue>
QGroupBox* rows(const QString& title, const QStringList& labels, MakeValue makeValue)
{
    auto* box = new QGroupBox(title);
    box->setFont(font(16));
    auto* grid = new QGridLayout(box);
    for (int r = 0; r < labels.size(); ++r) {
        grid->addWidget(new QLabel(labels[r]), r, 0);
        QWidget* value = makeValue();
        value->setFont(font(16, true));
        grid->addWidget(value, r, 1);
        grid->addWidget(new QLabel(QStringLiteral("1/с")), r, 2);
    }
    return box;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setFont(font(11));
    for (const char* menu : {"Файл", "Графік", "Довідка"})
        window.menuBar()->addMenu(QString::fromUtf8(menu))->addAction(QStringLiteral("Показати графік"));

    auto* client = new QWidget;
    auto* layout = new QVBoxLayout(client);
    layout->addWidget(rows(QStringLiteral("Ввести параметри двигуна:"),
                           {"Номінальна потужність двигуна Рн =", "Номінальна частота обертання n ном. =",
                            "Синхронна частота обертання n синхр. =", "Момент максимальний М max. ="},
                           [] { return new QLineEdit(QStringLiteral("0")); }));
    layout->addWidget(rows(QStringLiteral("Параметри для розрахунку:"),
                           {"Кутова номінальна частота W ном. =", "Кутова синхронна частота W синхр. =",
                            "Момент номінальний М ном. =", "Ковзання номінальне S ном. =",
                            "Ковзання критичне S кр. ="},
                           [] { return new QLabel(QStringLiteral("0,1133")); }));
    auto* buttons = new QHBoxLayout;
    for (const char* caption : {"Ввести параметри двигуна", "Показати таблицю", "Вихід"}) {
        auto* button = new QPushButton(QString::fromUtf8(caption));
        button->setFont(font(13));
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    window.setCentralWidget(client);
    window.resize(601, 480);

    QCustomPlot chart;
    QCPGraph* graph = chart.addGraph();
    for (int i = 0; i <= 20; ++i)
        graph->addData(i, i * 0.05);
    chart.replot();

    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
