#include "ui/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {
namespace {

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
        return QTranslator::translate(context, sourceText, disambiguation, n);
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

} // namespace ui
