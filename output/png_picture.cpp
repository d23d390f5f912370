#include "output/png_picture.h"

#include <png.h>

namespace output {
namespace {

void append(png_structp png, png_bytep data, png_size_t size)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data),
                                                          static_cast<qsizetype>(size));
}

void flush(png_structp) {}

// libpng leaves this by a long jump on an error, so it holds nothing that
// needs destroying.
bool encode(png_structp png, png_infop info, const QImage& rgb32, QByteArray* bytes)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, bytes, append, flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb32.width()), static_cast<png_uint_32>(rgb32.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // No filter and the fastest deflate: a chart is mostly runs of one
    // colour, which deflate packs as well unfiltered (and sooner).
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // Rows as they lie in memory, each pixel 0xffRRGGBB in the processor's
    // byte order; libpng drops the filler byte and puts red first.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
    for (int y = 0; y < rgb32.height(); ++y)
        png_write_row(png, rgb32.constScanLine(y));
    png_write_end(png, info);
    return true;
}

} // namespace

QByteArray quickPng(const QImage& picture)
{
    const QImage rgb32 = picture.convertToFormat(QImage::Format_RGB32); // as drawn, mostly: then not copied
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    QByteArray bytes;
    const bool written = info && encode(png, info, rgb32, &bytes);
    png_destroy_write_struct(&png, &info);
    return written ? bytes : QByteArray();
}

} // namespace output
