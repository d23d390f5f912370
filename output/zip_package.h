#pragma once

// A package of parts as a zip file (libzip), each part stored or
// compressed as it asks, in the order given: an OpenDocument file's
// "mimetype" first and stored, so that a reader knows the file by its
// first bytes.

#include "report/odf_text.h"

#include <QByteArray>
#include <QDateTime>

#include <vector>

namespace output {

// The zip file's bytes, every entry dated `modified`; empty where libzip
// failed (out of memory).
QByteArray zipPackage(const std::vector<report::PackagePart>& parts, const QDateTime& modified);

} // namespace output
