#include "output/qt_texts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace output {
namespace {

// The print dialog's texts that Qt's Ukrainian translation does not have yet.
QString printDialogText(const char* sourceText)
{
    static const QHash<QByteArray, QString> texts = {
        {"Pages", QStringLiteral("Сторінки")},
        {"Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
         "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
         QStringLiteral("Вкажіть сторінки або діапазони через кому; діапазон — два числа через дефіс. "
                        "Наприклад, 3,5-7,9 друкує сторінки 3, 5, 6, 7 і 9.")},
        {"Double Sided Printing", QStringLiteral("Двобічний друк")},
        {"Off", QStringLiteral("Вимкнено")},
        {"Long side binding", QStringLiteral("Зшивання по довгому краю")},
        {"Short side binding", QStringLiteral("Зшивання по короткому краю")},
    };
    return texts.value(QByteArray(sourceText));
}

// Qt's own dialogs (saving, printing, the print preview) speak Ukrainian as
// the windows do. The system's reasons for a failed file stay as the system
// gives them, like the rest of the error box's messages.
class QtDialogTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        for (const char* fileContext : {"QIODevice", "QFileDevice", "QFile", "QSaveFile"})
            if (qstrcmp(context, fileContext) == 0)
                return {};
        const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty() && qstrcmp(context, "QPrintSettingsOutput") == 0)
            return printDialogText(sourceText);
        return text;
    }
};

} // namespace

void useUkrainianQtTexts()
{
    const QString name = QStringLiteral("qtbase_uk");
    if (qApp->findChild<QTranslator*>(name))
        return;
    auto* translator = new QtDialogTexts(qApp);
    translator->setObjectName(name);
    if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

} // namespace output
