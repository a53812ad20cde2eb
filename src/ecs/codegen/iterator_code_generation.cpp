/*
 * Generates, as text, nested loops that pair the matches of two filters, and the callback types
 * those loops take. The two kinds are logged separately, but the functions name the callback
 * types, so the delegates must come first in any source that receives both. Throughout, i and k
 * are the component counts of the first and second filter.
 */
#include "ecs/codegen/iterator_code_generation.h"

#include "ecs/codegen/source_pattern.h"
#include "engine/core/log.h"

namespace Quarn::Ecs::IteratorCodeGeneration {
namespace {

using SourcePattern::Fill;
using SourcePattern::maxComponents;
using SourcePattern::Repeat;

constexpr std::string_view delegatePattern = R"(template <$typeParameters>
using $name = std::function<void($parameters)>;
)";

// std::type_identity_t keeps the callback out of type deduction, so the component types come from
// the filters and a lambda can convert to the std::function. Both filters stay locked for the
// whole pass. Three rows against four make twelve calls, and an entity that both filters match is
// also paired with itself.
constexpr std::string_view iteratePattern = R"(template <$typeParameters>
void Iterate(const Filter<$types1>& filter1, const Filter<$types2>& filter2,
             const std::type_identity_t<$callback<$types1, $types2>>& iterator) {
    const IterationLevel level(*filter1.world);
    const std::span<int> counts1 = level.PairCountsFor(*filter1.query, 0);
    const std::span<int> counts2 = level.PairCountsFor(*filter2.query, 1);
    const LockedRows lock1(*filter1.query, counts1);
    const LockedRows lock2(*filter2.query, counts2);
    for (std::size_t a = 0; a < counts1.size(); ++a) {
        Archetype& archetype1 = *filter1.query->archetypes[a];
$pools1        for (int row1 = 0; row1 < counts1[a]; ++row1) {
$references1            for (std::size_t b = 0; b < counts2.size(); ++b) {
                Archetype& archetype2 = *filter2.query->archetypes[b];
$pools2                for (int row2 = 0; row2 < counts2[b]; ++row2) {
                    iterator($arguments);
                }
            }
        }
    }
}

)";

// The total is enough for a name, since 1 + 2 and 2 + 1 components give the same form of parameter
// list.
std::string PlainName(int total) {
    return "Iterator" + std::to_string(total);
}

// The second entity stands between the two groups, so 1_2 and 2_1 are different signatures and the
// name needs both counts.
std::string WithEntityName(int i, int k) {
    return "IteratorWithEntity" + std::to_string(i) + "_" + std::to_string(k);
}

std::string PlainDelegate(int total) {
    return Fill(delegatePattern, {{"$typeParameters", Repeat("class T#", total)},
                                  {"$name", PlainName(total)},
                                  {"$parameters", Repeat("T#& t#", total)}});
}

std::string WithEntityDelegate(int i, int k) {
    return Fill(delegatePattern,
                {{"$typeParameters", Repeat("class T1#", i) + ", " + Repeat("class T2#", k)},
                 {"$name", WithEntityName(i, k)},
                 {"$parameters", "Entity entity0, " + Repeat("T1#& t1#", i) + ", Entity entity1, " +
                                     Repeat("T2#& t2#", k)}});
}

std::string Iterate(int i, int k, bool withEntities) {
    // Components of the first filter are bound once for each outer row and reused by the inner
    // calls; those of the second are fetched in the call itself.
    std::string references = Repeat("            F1C#& t1# = pool1#->Item(row1);\n", i, "");
    std::string first = Repeat("t1#", i);
    std::string second = Repeat("pool2#->Item(row2)", k);
    if (withEntities) {
        references += "            const Entity entity0 = archetype1.entities[row1];\n";
        // Each entity goes before its own group, in the order that WithEntityDelegate declares.
        first.insert(0, "entity0, ");
        second.insert(0, "archetype2.entities[row2], ");
    }
    const char* pool1 = "        auto* pool1# = archetype1.GetComponentPool<F1C#>();\n";
    const char* pool2 = "                auto* pool2# = archetype2.GetComponentPool<F2C#>();\n";
    return Fill(iteratePattern,
                {{"$typeParameters",
                  Repeat("ComponentType F1C#", i) + ", " + Repeat("ComponentType F2C#", k)},
                 {"$types1", Repeat("F1C#", i)},
                 {"$types2", Repeat("F2C#", k)},
                 {"$callback", withEntities ? WithEntityName(i, k) : PlainName(i + k)},
                 {"$pools1", Repeat(pool1, i, "")},
                 {"$references1", references},
                 {"$pools2", Repeat(pool2, k, "")},
                 {"$arguments", first + ", " + second}});
}

}  // namespace

void GenerateIteratorDelegates() {
    std::string source;
    // The least total is two, one component from each filter. With a maximum of six the names run
    // from Iterator2 to Iterator12.
    for (int total = 2; total <= 2 * maxComponents; ++total) source += PlainDelegate(total);
    for (int i = 1; i <= maxComponents; ++i) {
        for (int k = 1; k <= maxComponents; ++k) source += WithEntityDelegate(i, k);
    }
    Engine::Log::Info(source);
}

void GenerateIteratorFunctions() {
    std::string source;
    for (int i = 1; i <= maxComponents; ++i) {
        for (int k = 1; k <= maxComponents; ++k) {
            // Each pair of counts gets two overloads, told apart by their callback type: 6 * 6 * 2
            // = 72 functions in all.
            source += Iterate(i, k, false);
            source += Iterate(i, k, true);
        }
    }
    Engine::Log::Info(source);
}

}  // namespace Quarn::Ecs::IteratorCodeGeneration
