/*
 * Reads and writes zip archives held wholly in memory, through libzip. For reading, Open moves the
 * bytes into a shared State, which wraps them in a source and opens an archive over it; the
 * lookups then go through that one handle. For writing, WriteZip opens an archive over a growing
 * buffer, adds the files, closes the archive to produce the bytes, and reads them back from the
 * same buffer.
 */
#include "platform/Zip.h"

#include <zip.h>

#include <array>
#include <ctime>
#include <stdexcept>

namespace platform {

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// The source must outlive the archive.
Archive OpenArchive(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    // An opened archive takes over one reference to the source and drops it when closed or
    // discarded. The extra reference leaves one for the Source's own deleter; if opening fails
    // nothing was taken over, so none is added.
    if (archive) zip_source_keep(source.get());
    return archive;
}

/// Reads in pieces rather than trusting a stated size. None if `read` fails.
template <class Read>
std::optional<std::string> ReadToEnd(Read read) {
    std::string bytes;
    std::array<char, 16384> piece;
    // Zero marks the end and stops the loop; a negative size is a failure and drops what was read
    // so far.
    while (const zip_int64_t size = read(piece.data(), piece.size())) {
        if (size < 0) return {};
        bytes.append(piece.data(), size);
    }
    return bytes;
}

/// Archives hold local times, so a fixed local time gives the same bytes in every zone.
std::time_t FixedTime() {
    // Years count from 1900 and months from 0, so this is noon on 1 January 2000; -1 lets mktime
    // work out daylight saving.
    std::tm time{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&time);
}

void AddFile(zip_t* archive, const std::string& name, const std::string& bytes) {
    // The final 0 leaves the bytes with the caller: libzip reads them only when the archive is
    // closed, so they must live until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // Only a successful add takes over the source, so it is freed here on failure.
    if (index < 0) {
        zip_source_free(source);
        throw std::runtime_error("Cannot pack " + name + ": " + zip_strerror(archive));
    }
    zip_file_set_mtime(archive, index, FixedTime(), 0);
}

}  // namespace

struct ZipArchive::State {
    explicit State(std::string archiveBytes) : bytes(std::move(archiveBytes)) {}

    // The order of the members matters: the source points into the bytes and the archive reads
    // from the source, so they are built in this order and destroyed in reverse.
    std::string bytes;
    Source source{zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
    Archive archive = OpenArchive(source, ZIP_RDONLY);
};

std::optional<ZipArchive> ZipArchive::Open(std::string bytes) {
    if (bytes.empty()) return {};
    ZipArchive opened;
    opened.m_State = std::make_shared<State>(std::move(bytes));
    if (!opened.m_State->archive) return {};
    return opened;
}

bool ZipArchive::Contains(const std::string& name) const {
    return zip_name_locate(m_State->archive.get(), name.c_str(), 0) >= 0;
}

std::optional<std::string> ZipArchive::Read(const std::string& name) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(m_State->archive.get(), name.c_str(), 0),
                                                                  zip_fclose);
    if (!file) return {};
    return ReadToEnd([&](char* piece, size_t size) { return zip_fread(file.get(), piece, size); });
}

std::vector<std::string> ZipArchive::Names() const {
    std::vector<std::string> names;
    zip_t* archive = m_State->archive.get();
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        if (const char* name = zip_get_name(archive, index, 0)) names.emplace_back(name);
    }
    return names;
}

std::string WriteZip(const std::map<std::string, std::string>& files) {
    // libzip writes no archive without entries, so there would be nothing to read back.
    if (files.empty()) throw std::invalid_argument("There are no files to pack");
    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive archive = OpenArchive(buffer, ZIP_TRUNCATE);
    for (const auto& [name, bytes] : files) AddFile(archive.get(), name, bytes);
    // A failed close leaves the archive open, so its error can still be read and its deleter still
    // discards it.
    if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
    std::ignore = archive.release();  // Closing freed it.

    zip_source_open(buffer.get());
    return ReadToEnd([&](char* piece, size_t size) { return zip_source_read(buffer.get(), piece, size); }).value();
}

}  // namespace platform
