#include "platform/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

#include "base/Log.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/SaveFlushes.h"
#include "platform/SaveJournal.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::function<void(const KeyValueStore&, bool)>& FlushListener() {
    static std::function<void(const KeyValueStore&, bool)> listener;
    return listener;
}

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), m_Code(sqlite3_errcode(database)) {}

    /// A plain error from statements as simple as ours means a table that is not the one we made.
    bool IsDamage() const { return m_Code == SQLITE_CORRUPT || m_Code == SQLITE_NOTADB || m_Code == SQLITE_ERROR; }

private:
    int m_Code;
};

fs::path JournalOf(fs::path file) {
    return file += "-wal";
}

/// Gives a damaged file, and its journal, the first free name of "save.db.damaged-1", "-2" and so on.
fs::path SetAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || FileExists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    std::error_code error;
    fs::rename(file, aside, error);
    fs::rename(JournalOf(file), JournalOf(aside), error);
    return aside;
}

}  // namespace

/// Keeps a second game out of the folder. The system lifts it when the process ends, however it ends.
class KeyValueStore::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : m_Folder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (m_Folder >= 0 && flock(m_Folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(m_Folder);
            throw FolderInUseError(fmt::format("Another Fizzora is already using the folder {}", folder.string()));
        }
    }
    ~FolderLock() {
        if (m_Folder >= 0) close(m_Folder);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_Folder;
};

/// The file behind the store. Everything here throws DatabaseError.
class KeyValueStore::Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    Database(const fs::path& file, Access access) {
        std::string address = "file:" + UrlEncode(file.string());
        // Without this a reader wants to create a journal too. With it, a journal that exists would go unread.
        if (access == Access::ReadOnly) address += FileExists(JournalOf(file)) ? "?vfs=unix-none" : "?immutable=1";
        const int mode = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        sqlite3* handle = nullptr;
        const int result = sqlite3_open_v2(address.c_str(), &handle, mode | SQLITE_OPEN_URI, nullptr);
        m_Handle.reset(handle);
        Check(result);
        // Closing leaves the files as they are, so that a damaged save can still be set aside as it was found.
        Check(sqlite3_db_config(m_Handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
        Execute("PRAGMA locking_mode = EXCLUSIVE");
        if (access == Access::ReadOnly) return;
        // A commit is then one append to the journal: it survives the process at once, without waiting for the disk.
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    }

    /// What is wrong with a file that opens: damage that reading could pass over, or a table that is not ours. The
    /// full check, since the quick one does not compare the index of keys with the table, and a key changed in either
    /// loses its entry.
    std::optional<std::string> FindDamage() {
        const Statement check = Prepare(fmt::format("PRAGMA integrity_check({})", kMostFindingsLogged).c_str());
        std::string found;
        while (Step(check)) {
            const std::string finding = TextAt(check.get(), 0);
            if (finding == "ok") break;
            found += (found.empty() ? "" : "; ") + finding;
        }
        if (!found.empty()) {
            std::ranges::replace(found, '\n', ' ');
            return "its check finds " + found;
        }
        const std::vector<std::string> tables = Tables();
        if (!tables.empty() && std::ranges::find(tables, kTable) == tables.end()) return "its table of entries is gone";
        return std::nullopt;
    }

    /// Makes the file ours, sound as it is: creates the table if need be, and from now on closing folds the journal
    /// into the file as usual.
    void Adopt() {
        Execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value)");
        Check(sqlite3_db_config(m_Handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
    }

    Values ReadAll() {
        Values values;
        ReadTable(kTable, values);
        return values;
    }

    /// Whatever rows of any table can still be read, ours first.
    Values Salvage() {
        Values values;
        try {
            std::vector<std::string> tables = Tables();
            std::ranges::stable_partition(tables, [](const std::string& table) { return table == kTable; });
            for (const std::string& table : tables) ReadTable(table, values);
        } catch (const DatabaseError&) {
        }
        try {
            ReadKeysOfIndex(values);
        } catch (const DatabaseError&) {
        }
        return values;
    }

    /// A changed key that has no value was deleted.
    void Write(const Values& values, const std::set<std::string, std::less<>>& changed) {
        // Kept from flush to flush, since compiling them costs as much as a small flush.
        if (!m_Replace) m_Replace = Prepare("REPLACE INTO entries VALUES (?, ?)");
        if (!m_Remove) m_Remove = Prepare("DELETE FROM entries WHERE key = ?");
        Execute("BEGIN");
        try {
            for (const std::string& key : changed) {
                const auto entry = values.find(key);
                const Statement& statement = entry == values.end() ? m_Remove : m_Replace;
                Bind(statement.get(), 1, key);
                if (entry != values.end()) {
                    std::visit([&](const auto& value) { Bind(statement.get(), 2, value); }, entry->second);
                }
                Step(statement);
                sqlite3_reset(statement.get());
            }
            Execute("COMMIT");
        } catch (const DatabaseError&) {
            // A statement that failed is left ready for the next flush.
            sqlite3_reset(m_Replace.get());
            sqlite3_reset(m_Remove.get());
            sqlite3_exec(m_Handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    static constexpr std::string_view kTable = "entries";
    static constexpr int kMostFindingsLogged = 5;

    std::vector<std::string> Tables() {
        std::vector<std::string> tables;
        const Statement rows = Prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
        while (Step(rows)) tables.push_back(TextAt(rows.get(), 0));
        return tables;
    }

    /// Adds the rows that it can read before any error, leaving keys already read as they are. A table without our
    /// columns adds nothing.
    void ReadTable(std::string_view table, Values& values) {
        sqlite3_stmt* statement = nullptr;
        // Never through an index: a row whose key changed there would be passed over.
        const std::string sql = fmt::format(R"(SELECT key, value FROM "{}" NOT INDEXED)", EscapeName(table));
        if (sqlite3_prepare_v2(m_Handle.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement);
            if (table == kTable) throw DatabaseError(m_Handle.get());
            return;
        }
        const Statement rows(statement, sqlite3_finalize);
        while (Step(rows)) values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
    }

    /// Adds each key that only the index still holds, with the value of the row that it points to: where one byte of
    /// a row's key changed, the index keeps the key as it was written.
    void ReadKeysOfIndex(Values& values) {
        const Statement rows = Prepare(
            "SELECT i.key, t.value FROM entries AS i INDEXED BY sqlite_autoindex_entries_1 "
            "JOIN entries AS t NOT INDEXED ON t.rowid = i.rowid WHERE i.key >= ''");
        while (Step(rows)) values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
    }

    static std::string EscapeName(std::string_view name) {
        std::string escaped;
        for (const char letter : name) {
            escaped += letter;
            if (letter == '"') escaped += '"';
        }
        return escaped;
    }

    void Check(int result) const {
        if (result != SQLITE_OK) throw DatabaseError(m_Handle.get());
    }

    void Execute(const char* sql) { Check(sqlite3_exec(m_Handle.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_Handle.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// Whether there is a row to read.
    bool Step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(m_Handle.get());
        return result == SQLITE_ROW;
    }

    void Bind(sqlite3_stmt* statement, int index, int value) { Check(sqlite3_bind_int(statement, index, value)); }
    void Bind(sqlite3_stmt* statement, int index, float value) { Check(sqlite3_bind_double(statement, index, value)); }
    void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
        Check(sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    static std::string TextAt(sqlite3_stmt* row, int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
    }

    static Value ValueAt(sqlite3_stmt* row, int column) {
        const int type = sqlite3_column_type(row, column);
        if (type == SQLITE_INTEGER) return sqlite3_column_int(row, column);
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, column));
        return TextAt(row, column);
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_Handle{nullptr, sqlite3_close};
    /// Finalized before the handle closes.
    Statement m_Replace{nullptr, sqlite3_finalize};
    Statement m_Remove{nullptr, sqlite3_finalize};
};

KeyValueStore::KeyValueStore(const fs::path& folder) : m_File(folder / kFileName) {
    std::error_code error;
    fs::create_directories(folder, error);
    m_Lock = std::make_unique<FolderLock>(folder);
    // Opening a new file waits on the disk for milliseconds, which the window's opening need not wait for.
    m_Reading = std::async(std::launch::async, [this] {
        try {
            return LoadSound();
        } catch (const std::exception&) {
            return false;
        }
    });
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Loaded() const {
    if (!m_Reading.valid()) return;
    if (!m_Reading.get()) const_cast<KeyValueStore&>(*this).Load();
}

bool KeyValueStore::LoadSound() {
    if (FindDamageInFiles()) return false;
    auto database = std::make_unique<Database>(m_File, Database::Access::ReadWrite);
    if (database->FindDamage()) return false;
    Keep(std::move(database));
    return true;
}

void KeyValueStore::Keep(std::unique_ptr<Database> database) {
    database->Adopt();
    m_Values = database->ReadAll();
    m_Database = std::move(database);
}

void KeyValueStore::Load() {
    m_Values.clear();
    // Damage that opening for writing would make worse is found first, and only read.
    std::optional<std::string> damage = FindDamageInFiles();
    if (!damage) {
        try {
            auto database = std::make_unique<Database>(m_File, Database::Access::ReadWrite);
            damage = database->FindDamage();
            if (!damage) return Keep(std::move(database));
            m_Values = database->Salvage();
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) {
                ReportFailure(error.what());
                if (FileExists(m_File)) LoadWithoutWriting();
                return;
            }
            damage = error.what();
        }
    }
    if (m_Values.empty()) m_Values = Salvage();
    StartAgainFrom(*damage);
}

std::optional<std::string> KeyValueStore::FindDamageInFiles() const {
    std::error_code error;
    if (fs::exists(m_File, error) && fs::file_size(m_File, error) == 0 && !error) return "the file is empty";
    const std::optional<std::string> journal = ReadFile(JournalOf(m_File));
    return journal ? FindLostSaves(*journal) : std::nullopt;
}

KeyValueStore::Values KeyValueStore::Salvage() const {
    try {
        return Database(m_File, Database::Access::ReadOnly).Salvage();
    } catch (const DatabaseError&) {
        return {};
    }
}

void KeyValueStore::StartAgainFrom(std::string_view damage) {
    const fs::path aside = SetAside(m_File);
    base::LogError(
        "The save is damaged ({}). It is kept as {}, and the game goes on from the {} entries that could "
        "still be read.",
        damage, aside.string(), m_Values.size());
    for (const auto& [key, value] : m_Values) m_Changed.insert(key);
    Write();
}

void KeyValueStore::LoadWithoutWriting() {
    try {
        Database database(m_File, Database::Access::ReadOnly);
        if (const std::optional<std::string> damage = database.FindDamage()) {
            m_Values = database.Salvage();
            base::LogError(
                "The save {} is damaged ({}), and cannot be set aside. The game goes on from the {} entries that "
                "could still be read, and writes nothing over it.",
                m_File.string(), *damage, m_Values.size());
            m_IsSaveUnread = true;
            return;
        }
        m_Values = database.ReadAll();
    } catch (const DatabaseError& error) {
        base::LogError("Cannot read {} ({}). It is left as it is.", m_File.string(), error.what());
        m_IsSaveUnread = true;
    }
}

/// Says so once, since the game flushes often.
void KeyValueStore::ReportFailure(std::string_view reason) {
    if (std::exchange(m_IsFailing, true)) return;
    base::LogError("Cannot save to {} ({}). The game goes on, and any earlier save is kept.", m_File.string(), reason);
}

bool KeyValueStore::Flush() {
    Loaded();
    return Write();
}

bool KeyValueStore::Write() {
    if (m_Changed.empty()) return true;
    if (m_IsSaveUnread) return false;
    try {
        if (!m_Database) {
            auto database = std::make_unique<Database>(m_File, Database::Access::ReadWrite);
            database->Adopt();
            m_Database = std::move(database);
        }
        if (FlushListener()) FlushListener()(*this, false);
        m_Database->Write(m_Values, m_Changed);
    } catch (const DatabaseError& error) {
        ReportFailure(error.what());
        m_Database.reset();
        return false;
    }
    m_Changed.clear();
    m_IsFailing = false;
    if (FlushListener()) FlushListener()(*this, true);
    return true;
}

void ListenToFlushes(std::function<void(const KeyValueStore& store, bool written)> listener) {
    FlushListener() = std::move(listener);
}

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
    Loaded();
    const auto entry = m_Values.find(key);
    return entry == m_Values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    Loaded();
    return m_Values.contains(key);
}

bool KeyValueStore::HoldsText(std::string_view key) const {
    return Find<std::string>(key) != nullptr;
}

void KeyValueStore::MoveEntry(std::string_view from, std::string_view to) {
    Loaded();
    const auto entry = m_Values.find(from);
    if (entry == m_Values.end()) return;
    Set(to, entry->second);
    DeleteKey(from);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void KeyValueStore::Set(std::string_view key, Value value) {
    Loaded();
    const auto [entry, isNew] = m_Values.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    m_Changed.insert(entry->first);
}

std::vector<std::string> KeyValueStore::Keys() const {
    Loaded();
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_Values) keys.push_back(key);
    return keys;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    Loaded();
    if (m_Values.erase(std::string(key)) > 0) m_Changed.emplace(key);
}

void KeyValueStore::DeleteAll() {
    Loaded();
    for (const auto& [key, value] : m_Values) m_Changed.insert(key);
    m_Values.clear();
}

}  // namespace platform
