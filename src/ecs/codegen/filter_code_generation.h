#pragma once

/// A developer's tool that spells out, arity by arity, what the variadic `Filter` stands for.
namespace Quarn::Ecs::FilterCodeGeneration {

/// Logs, as one message, the source of the typed filters of one to six component types.
void GenerateFilterCode();

}  // namespace Quarn::Ecs::FilterCodeGeneration
