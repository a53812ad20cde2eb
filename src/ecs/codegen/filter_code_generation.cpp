/*
 * Writes the C++ source of typed filter classes by filling text patterns, and logs it. In a
 * pattern, a $name is a place for Fill to replace, and Repeat makes copies of a text with #
 * standing for the number of the copy. FilterClass completes both ForEach methods first and then
 * sets them into the class.
 */
#include "ecs/codegen/filter_code_generation.h"

#include "ecs/codegen/source_pattern.h"
#include "engine/core/log.h"

namespace Quarn::Ecs::FilterCodeGeneration {
namespace {

using SourcePattern::Fill;
using SourcePattern::Repeat;

// The builders return the typed filter, so that ForEach can still be called at the end of a chain.
// $includes stands at the start of a line because each copy brings its own indentation and line
// break.
constexpr std::string_view classPattern = R"(template <$typeParameters>
class Filter<$types> : public Filter<> {
public:
    Filter() {
        query = std::make_shared<Query>();
$includes    }

    // These hide the builders of the base.
    template <ComponentType T>
    Filter& Exclude() { query->ExcludeComp<T>(); return *this; }
    template <TagType T>
    Filter& Tag() { query->IncludeTag<T>(); return *this; }
    template <TagType T>
    Filter& ExcludeTag() { query->ExcludeTag<T>(); return *this; }

    using IteratorFunc = std::function<void($parameters)>;
    using IteratorFuncWithEntity = std::function<void(Entity entity, $parameters)>;
$iterations};

)";

// The number of archetypes is read before the outer loop and the row count before each inner one,
// so what the callback adds does not lengthen a loop already begun.
constexpr std::string_view forEachPattern = R"(
    void ForEach(const $callback& iteratorFunc) const {
        const IterationLevel level(*world);
        const std::span<int> counts = level.CountsFor(*query);
        const LockedRows lock(*query, counts);
        for (std::size_t a = 0, archetypes = query->archetypes.size(); a < archetypes; ++a) {
            Archetype& archetype = *query->archetypes[a];
$pools            for (int row = 0, rows = counts[a]; row < rows; ++row) {
                iteratorFunc($arguments);
            }
        }
    }
)";

std::string ForEach(int n, const std::string& callback, const std::string& entityArgument) {
    const char* pool = "            auto* pool# = archetype.GetComponentPool<Component#>();\n";
    // entityArgument goes straight before the first component, so it must be empty or end with a
    // comma.
    return Fill(forEachPattern, {{"$callback", callback},
                                 {"$pools", Repeat(pool, n, "")},
                                 {"$arguments", entityArgument + Repeat("pool#->Item(row)", n)}});
}

std::string FilterClass(int n) {
    return Fill(
        classPattern,
        {{"$typeParameters", Repeat("ComponentType Component#", n)},
         {"$types", Repeat("Component#", n)},
         {"$includes", Repeat("        query->IncludeComp<Component#>();\n", n, "")},
         {"$parameters", Repeat("Component#& comp#", n)},
         {"$iterations", ForEach(n, "IteratorFunc", "") +
                             ForEach(n, "IteratorFuncWithEntity", "archetype.entities[row], ")}});
}

}  // namespace

void GenerateFilterCode() {
    std::string source;
    for (int n = 1; n <= SourcePattern::maxComponents; ++n) source += FilterClass(n);
    Engine::Log::Info(source);
}

}  // namespace Quarn::Ecs::FilterCodeGeneration
