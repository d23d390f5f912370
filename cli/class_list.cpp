/*
 * Reads a class list from disk for the command line. Well-formed UTF-8 passes through unchanged,
 * while anything else is decoded from windows-1251 with a note on stderr. Reader errors become
 * CommandErrors prefixed with the path.
 */
#include "cli/class_list.h"

#include "classwork/batch_messages.h"
#include "cli/command.h"

#include <QFile>
#include <QStringDecoder>

namespace cli {
namespace {

using namespace classwork;

std::string readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CommandError{QStringLiteral("не вдалося прочитати файл \"%1\": %2").arg(path, file.errorString())};
    return file.readAll().toStdString();
}

} // namespace

std::string spreadsheetText(const QString& path)
{
    const std::string bytes = readFile(path);
    const ListEncoding encoding = listEncoding(bytes);
    // The bytes go on unchanged, and a leading byte-order mark is left for readVariants to strip.
    if (encoding == ListEncoding::utf8)
        return bytes;
    QStringDecoder decoder(labelOf(encoding));
    const QString text = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    printTo(stderr, QStringLiteral("motorchar: %1\n").arg(fromStd(encodingNote(path.toStdString(), encoding))));
    // Returns the decoded text as UTF-8 for the reader.
    return text.toStdString();
}

std::vector<VariantRow> readClassList(const QString& path)
{
    try {
        return readVariants(spreadsheetText(path));
    } catch (const VariantFileError& error) {
        throw CommandError{QStringLiteral("%1: %2").arg(path, QString::fromUtf8(error.what()))};
    }
}

} // namespace cli
