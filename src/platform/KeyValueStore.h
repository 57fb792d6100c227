#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class FolderInUseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the game remembers between runs. Values live in memory; only Flush() writes, and it writes all or nothing.
/// A value read as another type than it was set with gives the fallback.
class KeyValueStore {
public:
    static constexpr std::string_view kFileName = "save.db";

    /// Throws FolderInUseError. The file is read on a thread of its own, which the first use waits for. A damaged file
    /// is set aside, and what could still be read of it is written afresh; a folder that cannot be written is only
    /// read. Both are logged as errors.
    explicit KeyValueStore(const std::filesystem::path& folder);
    ~KeyValueStore();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const;
    /// Whether the value is a text: false for a number, and for none.
    bool HoldsText(std::string_view key) const;
    /// Gives the value, of whatever type, another key.
    void MoveEntry(std::string_view from, std::string_view to);
    std::vector<std::string> Keys() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// On failure the error is logged, the earlier save stays whole, and the changes wait for the next flush.
    bool Flush();

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    class FolderLock;
    class Database;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    /// Waits for the thread that reads the file; where it did not read it whole, reads it here as Load does.
    void Loaded() const;
    /// Reads a sound file, as the thread does, or gives false and leaves everything else to Load.
    bool LoadSound();
    /// Reads a sound file whole, and keeps it open for writing.
    void Keep(std::unique_ptr<Database> database);
    void Load();
    /// Flush, once the file is read.
    bool Write();
    /// Damage that SQLite would pass over: an empty file, or a journal whose finished saves cannot all be read.
    std::optional<std::string> FindDamageInFiles() const;
    /// What can still be read of a file that does not open for writing.
    Values Salvage() const;
    void StartAgainFrom(std::string_view damage);
    void LoadWithoutWriting();
    void ReportFailure(std::string_view reason);

    std::filesystem::path m_File;
    std::unique_ptr<FolderLock> m_Lock;
    std::unique_ptr<Database> m_Database;
    Values m_Values;
    std::set<std::string, std::less<>> m_Changed;
    /// A save that could not be read is never written over.
    bool m_IsSaveUnread = false;
    bool m_IsFailing = false;
    /// Last, so that the thread has ended before anything else goes.
    mutable std::future<bool> m_Reading;
};

}  // namespace platform
