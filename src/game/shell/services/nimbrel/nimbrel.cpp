/*
 * Turns events and transactions into records and appends them to a file as JSON. The level
 * functions are fixed event names passed to `Event`; `Event` and `Transaction` fill a record and
 * hand it to `Append`, the one place that touches the file. A run-local flag, shared by both kinds
 * of record, keeps a failing file from flooding the log.
 */
#include "game/shell/services/nimbrel/nimbrel.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace NimbrelSDK::Nimbrel {
namespace {

struct EventRecord {
    std::string event;
    int level = 0;

    ENGINE_DESCRIBE(EventRecord, (), event, level)
};

struct TransactionRecord {
    // Tells these lines from plain events, as `Transaction` leaves this field at its default.
    std::string event = "transaction";
    int level = 0;
    std::string type;
    std::int64_t amount = 0;
    std::int64_t finalAmount = 0;
    std::string source;

    ENGINE_DESCRIBE(TransactionRecord, (), event, level, type, amount, finalAmount, source)
};

/// Whether this run has said that its events are being dropped: once tells the player all there is.
struct Dropping {
    bool reported = false;
};

template <class Record>
void Append(Record record) {
    const auto file = Engine::Files::DataFolder() / "analytics.jsonl";
    // Only file-system errors are swallowed; another exception would reach the caller.
    try {
        Engine::Files::CreateFolder(file.parent_path());
        // The newline ends the record, so that the next append begins a line of its own.
        Engine::Files::AppendText(file, Engine::Json::Write(record) + '\n');
    } catch (const std::filesystem::filesystem_error& error) {
        // `exchange` sets the flag and gives its old value: false on the first failure, which goes
        // on to log, and true on later ones, which return.
        if (std::exchange(Engine::RunLocal<Dropping>().reported, true)) return;
        Engine::Log::Error(std::string("Analytics events are dropped: ") + error.what());
    }
}

}  // namespace

void LevelStarted(int level) {
    Event("level_started", level);
}
void LevelCompleted(int level) {
    Event("level_completed", level);
}
void LevelFailed(int level) {
    Event("level_failed", level);
}

void Event(const std::string& type, int level) {
    Append(EventRecord{type, level});
}

void Transaction(const std::string& type, int level, std::int64_t amount, std::int64_t finalAmount,
                 const std::string& source) {
    Append(TransactionRecord{.level = level,
                             .type = type,
                             .amount = amount,
                             .finalAmount = finalAmount,
                             .source = source});
}

}  // namespace NimbrelSDK::Nimbrel
