#pragma once

// A picture as PNG, made quickly (libpng): the document's chart is most of
// the time it takes to write, and Qt's own PNG writer weighs every filter
// on every row and takes its slowest path for 32-bit pixels.

#include <QByteArray>
#include <QImage>

namespace output {

// The picture's colours, without alpha, as a PNG file's bytes; empty where
// libpng failed (out of memory).
QByteArray quickPng(const QImage& picture);

} // namespace output
