#include <gmock/gmock.h>

#include "ecs/codegen/filter_code_generation.h"
#include "ecs/codegen/iterator_code_generation.h"
#include "engine/core/log.h"

namespace Quarn::Ecs {
namespace {

using testing::HasSubstr;

/// The lines of the tool's one message that contain the text.
std::vector<std::string> LinesWith(const std::string& text, void (*generate)()) {
    const Engine::LogCapture log;
    generate();
    EXPECT_EQ(log.Lines().size(), 1U);
    std::istringstream source(log.Texts(Engine::LogLevel::Info).at(0));
    std::vector<std::string> lines;
    for (std::string line; std::getline(source, line);) {
        EXPECT_EQ(line.find_first_of("$#"), line.npos) << line;
        if (line.find(text) != line.npos) lines.push_back(line);
    }
    return lines;
}

TEST(CodeGeneration, SpellsOutSixFilters) {
    const auto heads = LinesWith("class Filter", FilterCodeGeneration::GenerateFilterCode);
    ASSERT_EQ(heads.size(), 6U);
    EXPECT_THAT(heads.front(), HasSubstr("Filter<Component0> "));
    EXPECT_THAT(heads.back(), HasSubstr("Component4, Component5> "));

    const auto calls = LinesWith("iteratorFunc(", FilterCodeGeneration::GenerateFilterCode);
    ASSERT_EQ(calls.size(), 12U);
    EXPECT_THAT(calls[2], HasSubstr("(pool0->Item(row), pool1->Item(row));"));
    EXPECT_THAT(calls[3], HasSubstr("(archetype.entities[row], pool0->Item(row), pool1"));
}

TEST(CodeGeneration, SpellsOutThePairCallbacks) {
    const auto types = LinesWith("using", IteratorCodeGeneration::GenerateIteratorDelegates);
    ASSERT_EQ(types.size(), 47U);
    EXPECT_EQ(types[0], "using Iterator2 = std::function<void(T0& t0, T1& t1)>;");
    EXPECT_THAT(types[10], HasSubstr("Iterator12 "));
    EXPECT_EQ(types[12],
              "using IteratorWithEntity1_2 = std::function<void(Entity entity0, T10& t10, Entity "
              "entity1, T20& t20, T21& t21)>;");
    EXPECT_THAT(types.back(), HasSubstr("IteratorWithEntity6_6 "));
}

TEST(CodeGeneration, SpellsOutThePairIterations) {
    const auto heads = LinesWith("& iterator)", IteratorCodeGeneration::GenerateIteratorFunctions);
    ASSERT_EQ(heads.size(), 72U);
    EXPECT_THAT(heads[0], HasSubstr("Iterator2<F1C0, F2C0>"));
    EXPECT_THAT(heads[3], HasSubstr("IteratorWithEntity1_2<F1C0, F2C0, F2C1>"));
    EXPECT_THAT(heads.back(), HasSubstr("IteratorWithEntity6_6<"));
}

}  // namespace
}  // namespace Quarn::Ecs
