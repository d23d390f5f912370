#pragma once

// What a tool of the system (unzip, pdftotext) prints, for the tests that
// read the program's files as another program would.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace course {

// Its standard output; on failure a text that names the failure, which no
// expected text contains.
inline QString toolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("(%1 failed: %2)").arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace course
