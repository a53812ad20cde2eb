/*
 * Sends described structs through Json::Write and Json::Read and checks the exact text, the values
 * that come back and the wording of errors. Stored nests one Mirrored in another, so a single
 * value runs the hooks at two depths: one hook fills two lists before a write, the other rebuilds
 * the map from them after a read. Fields left out of ENGINE_DESCRIBE take no part in either
 * direction.
 */
#include "engine/storage/json.h"

#include <cfloat>

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A map that goes through two lists, the way a save holds its dictionaries.
template <class Value>
class Mirrored {
public:
    std::map<std::string, Value> entries;

private:
    void OnBeforeWrite() {
        // The lists still hold the last write or read, and without clearing them a second write
        // would repeat the keys.
        keys.clear();
        values.clear();
        for (const auto& [key, value] : entries) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    void OnAfterRead() {
        // When there are fewer values than keys, at throws std::out_of_range, which is how this
        // hook refuses its input; surplus values are ignored.
        for (std::size_t i = 0; i < keys.size(); ++i) entries[keys[i]] = values.at(i);
    }

    std::vector<std::string> keys;
    std::vector<Value> values;

    ENGINE_DESCRIBE(Mirrored, (), keys, values)
};

struct Flags : Mirrored<bool> {};

struct Stored {
    Mirrored<Flags> nested;
    std::array<float, 3> position{};
    std::int64_t big = 0;
    int index = -1;
    std::string name;
    int notWritten = 5;

    ENGINE_DESCRIBE(Stored, (), nested, position, big, index, name)
};

TEST(Json, WritesFieldsInOrderAndRunsTheHooksAtEveryDepth) {
    Stored stored{.position = {0.1F, -2, 0}, .big = INT64_MIN, .name = "é\"\n"};
    stored.nested.entries["a"].entries = {{"x", true}, {"y", false}};

    const std::string text = Json::Write(stored);
    EXPECT_EQ(text,
              R"({"nested":{"keys":["a"],"values":[{"keys":["x","y"],"values":[true,false]}]},)"
              R"("position":[0.1,-2.0,0.0],"big":-9223372036854775808,"index":-1,"name":"é\"\n"})");

    auto read = Json::Read<Stored>(Json::Write(stored, Json::Style::Indented));
    EXPECT_EQ(read.nested.entries["a"].entries, stored.nested.entries["a"].entries);
    EXPECT_EQ(Json::Write(read), text);
}

TEST(Json, EveryFloatComesBackTheSame) {
    for (const float number : {FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 1.0F / 3, -0.0F,
                               7.038531e-26F, INFINITY, -INFINITY, NAN}) {
        Stored stored{.position = {number}};
        const float read = Json::Read<Stored>(Json::Write(stored)).position[0];
        // Bits are compared because NaN equals nothing, itself included, while -0.0 equals 0.0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(number))
            << number;
    }
}

TEST(Json, BytesThatAreNotUtf8DoNotSpoilTheRecord) {
    Stored stored{.index = 3, .name = "a\xffz"};
    const auto read = Json::Read<Stored>(Json::Write(stored));
    // The byte is replaced as the text is written; met raw while reading, it is an error, as a
    // case further down shows.
    EXPECT_EQ(read.name, "a\uFFFDz");
    EXPECT_EQ(read.index, 3);
}

TEST(Json, AbsentFieldsKeepTheirValuesAndStrangersAreSkipped) {
    const auto read = Json::Read<Stored>(R"({"name": "n", "notWritten": 9, "other": [{}]})");
    EXPECT_EQ(read.name, "n");
    EXPECT_EQ(read.index, -1);
    EXPECT_EQ(read.notWritten, 5);
}

TEST(Json, SaysWhatIsWrongAndWhere) {
    // Some numbers lie just past a limit: 2147483648 is one more than a 32-bit int holds, and 1e39
    // fits a double but not a float. 1e999 fits neither and gets a different message. The million
    // brackets could exhaust the stack if nothing bounded the depth.
    const std::pair<std::string, const char*> cases[] = {
        {"", "line 1, column 1"},
        {"{\n\"index\": }", "line 2"},
        {"{} {}", "expected end of input"},
        {"{\"name\": \"\xff\"}", "UTF-8"},
        {"null", "Stored must be an object, not null"},
        {R"({"index": 1.5})", "Stored.index must be a whole number, not 1.5"},
        {R"({"index": 2147483648})", "Stored.index is out of range"},
        {R"({"big": 9223372036854775808})", "Stored.big is out of range"},
        {R"({"position": [0, 1e39, 0]})", "Stored.position[1] is out of range"},
        {R"({"position": [1e999, 0, 0]})", "overflow"},
        {R"({"position": [0, 0]})", "must be a list of 3"},
        {R"({"nested": {"values": [{"values": [1]}]}})", "nested.values[0].values must be true or"},
        {R"({"nested": {"keys": [], "keys": []}})", "nested.keys is given twice"},
        {std::string(1'000'000, '['), "nested too deeply"}};
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&text = text] { Json::Read<Stored>(text); },
                    ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

TEST(Json, AHookCanRefuseWhatWasRead) {
    // One key and no values make values.at(0) throw in the hook, and that exception reaches the
    // caller as it is, not as a JsonError.
    EXPECT_THROW(Json::Read<Stored>(R"({"nested": {"keys": ["a"]}})"), std::out_of_range);
}

}  // namespace
}  // namespace Engine
