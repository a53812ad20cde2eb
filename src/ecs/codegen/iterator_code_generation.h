#pragma once

/// Developer's tools that spell out, arity by arity, what the variadic `Iterator::Iterate` stands
/// for. Each logs its source as one message.
namespace Quarn::Ecs::IteratorCodeGeneration {

/// The callback types `Iterator2` to `Iterator12`, then `IteratorWithEntity1_1` to `..6_6`.
void GenerateIteratorDelegates();

/// Two overloads of `Iterate`, without and with entities, for every pair of arities.
void GenerateIteratorFunctions();

}  // namespace Quarn::Ecs::IteratorCodeGeneration
