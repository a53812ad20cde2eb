#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

/// The little templating that the source generators need.
namespace Quarn::Ecs::SourcePattern {

/// The most component types that a generated filter has.
constexpr int maxComponents = 6;

/// The pattern `count` times, with 0, 1, 2 ... in place of each '#'.
std::string Repeat(std::string_view pattern, int count, std::string_view separator = ", ");

/// The pattern with each key replaced by its text.
std::string Fill(std::string_view pattern,
                 std::initializer_list<std::pair<std::string_view, std::string>> values);

}  // namespace Quarn::Ecs::SourcePattern
