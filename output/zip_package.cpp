/*
 * Packs named parts into a ZIP archive in memory with libzip, returning its bytes, or an empty
 * array on any failure. The archive is opened on a growable buffer source, each part is added with
 * its compression and modification time, and closing the archive writes it into the buffer.
 * readAll then copies the buffer out.
 */
#include "output/zip_package.h"

#include <zip.h>

#include <cstdio>
#include <memory>

namespace output {
namespace {

// Lets unique_ptr release the buffer source with zip_source_free.
struct SourceRelease {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

QByteArray readAll(zip_source_t* source)
{
    QByteArray bytes;
    if (zip_source_open(source) < 0)
        return bytes;
    // The size is found by seeking to the end. An empty or unreadable source gives an empty array.
    zip_source_seek(source, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(source);
    zip_source_seek(source, 0, SEEK_SET);
    if (size > 0) {
        bytes.resize(static_cast<qsizetype>(size));
        // A short read clears the bytes, so the caller sees a failure.
        if (zip_source_read(source, bytes.data(), static_cast<zip_uint64_t>(size)) != size)
            bytes.clear();
    }
    zip_source_close(source);
    return bytes;
}

} // namespace

QByteArray zipPackage(const std::vector<report::PackagePart>& parts, const QDateTime& modified)
{
    zip_error_t error;
    zip_error_init(&error);
    // The archive writes into this buffer; it outlives the archive to be read.
    std::unique_ptr<zip_source_t, SourceRelease> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer)
        return {};
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive)
        return {};
    // The archive takes the source over when it is opened. This extra reference keeps the buffer
    // alive after zip_close, and the unique_ptr drops it last.
    zip_source_keep(buffer.get());
    const time_t time = static_cast<time_t>(modified.toSecsSinceEpoch());
    for (const report::PackagePart& part : parts) {
        // With no free flag, the part's bytes are not copied. They must stay valid until zip_close
        // reads them.
        zip_source_t* data = zip_source_buffer(archive, part.bytes.data(), part.bytes.size(), 0);
        const zip_int64_t index = data ? zip_file_add(archive, part.path.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The failed source was not taken by the archive, so it is freed here. The archive is
            // discarded, which leaves no package.
            zip_source_free(data);
            zip_discard(archive);
            return {};
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 part.compressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), time, 0);
    }
    if (zip_close(archive) < 0) {
        // A failed close leaves the archive open; discarding it frees it.
        zip_discard(archive);
        return {};
    }
    return readAll(buffer.get());
}

} // namespace output
