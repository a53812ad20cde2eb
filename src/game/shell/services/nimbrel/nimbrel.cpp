#include "game/shell/services/nimbrel/nimbrel.h"

#include <fstream>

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
    std::string event = "transaction";
    int level = 0;
    std::string type;
    std::int64_t amount = 0;
    std::int64_t finalAmount = 0;
    std::string source;

    ENGINE_DESCRIBE(TransactionRecord, (), event, level, type, amount, finalAmount, source)
};

template <class Record>
void Append(Record record) {
    std::error_code ignored;
    std::filesystem::create_directories(Engine::Files::DataFolder(), ignored);
    std::ofstream(Engine::Files::DataFolder() / "analytics.jsonl", std::ios::app)
        << Engine::Json::Write(record) + '\n';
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
