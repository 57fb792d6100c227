#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/KeyValueStore.h"
#include "support/TemporaryFolder.h"

namespace {

/// A flush in which every record of a long-time player has changed.
void FlushAWholeSave(benchmark::State& state) {
    constexpr int kRecords = 12;
    constexpr size_t kRecordBytes = 8000;
    const TemporaryFolder folder;
    platform::KeyValueStore store(folder.Path());
    int turn = 0;
    for (auto _ : state) {
        const char letter = static_cast<char>('a' + ++turn % 26);
        for (int record = 0; record < kRecords; ++record) {
            store.SetString(fmt::format("record {}", record), std::string(kRecordBytes, letter));
        }
        store.Flush();
    }
}
BENCHMARK(FlushAWholeSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
