#pragma once

#include <map>
#include <string>
#include <string_view>

namespace TheGame::Scripts::Localization {

/// One language's texts, by id.
using Texts = std::map<std::string, std::string>;
/// Every language's texts, by language code.
using TranslationTable = std::map<std::string, Texts>;

/// Reads tab-separated rows: a header of language codes, then an id and its texts on each line. A
/// hyphen in a text is a line break. Of a repeated code or id the first counts, and cells beyond
/// the header are dropped, each with a warning.
TranslationTable ParseTranslationTable(std::string_view text);

}  // namespace TheGame::Scripts::Localization
