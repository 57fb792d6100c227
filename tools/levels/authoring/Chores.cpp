/*
 * Reads and writes whole files, throwing on failure, and shares indexed work among threads that
 * take the next index from a common counter.
 */
#include "levels/authoring/Chores.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <vector>

namespace levels {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On some platforms a stream opens on a folder without complaint, hence the second test.
    if (!stream || !std::filesystem::is_regular_file(file)) {
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    }
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out a late failure, such as a full disk, while it can still be thrown.
    if (!(stream << text << std::flush)) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

void ForEachIndex(size_t count, int jobs, std::string_view label, const std::function<void(size_t)>& work) {
    constexpr std::chrono::seconds kReportInterval(3);
    std::atomic<size_t> next = 0;
    std::atomic<size_t> finished = 0;
    std::vector<std::future<void>> workers;
    for (int job = 0; job < jobs; ++job) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++, ++finished) work(index);
        }));
    }
    for (std::future<void>& worker : workers) {
        while (worker.wait_for(kReportInterval) == std::future_status::timeout) {
            fmt::print(stderr, "{}: {} of {}\n", label, finished.load(), count);
        }
        // Rethrows what `work` threw. The remaining futures then wait for their threads as they
        // are destroyed, before the counters those threads use.
        worker.get();
    }
}

}  // namespace levels
