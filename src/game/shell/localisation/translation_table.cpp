/*
 * Builds one map of texts per language by splitting the input into lines, and the lines into cells
 * at tabs. The header is read first and yields one pointer into the table per column, through
 * which the later rows store their texts. Those pointers stay valid because a std::map does not
 * move its elements when others are added. Repeats and surplus cells are logged, and parsing goes
 * on.
 */
#include "game/shell/localisation/translation_table.h"

#include <algorithm>
#include <span>

#include "engine/core/log.h"
#include "game/common/split.h"

namespace TheGame::Scripts::Localization {
namespace {

using QuarnGame::Split;

/// Where the cells after a row's id go; null for a column that is ignored.
using Columns = std::vector<Texts*>;

/// Every white space of Unicode, as UTF-8: a table from a spreadsheet may hold no-break and
/// ideographic spaces around its cells.
constexpr std::string_view blanks[] = {
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

/// The length of the first blank that `isAt` finds, or else 0.
template <class IsAt>
std::size_t BlankLength(const IsAt& isAt) {
    for (const std::string_view blank : blanks) {
        if (isAt(blank)) return blank.size();
    }
    return 0;
}

// Blanks take one to three bytes in UTF-8, so each pass removes one whole blank, until a length of
// 0 ends the loop. A cell of nothing but blanks becomes empty.
std::string Trimmed(std::string_view cell) {
    const auto atStart = [&](std::string_view blank) { return cell.starts_with(blank); };
    const auto atEnd = [&](std::string_view blank) { return cell.ends_with(blank); };
    while (const std::size_t length = BlankLength(atStart)) cell.remove_prefix(length);
    while (const std::size_t length = BlankLength(atEnd)) cell.remove_suffix(length);
    return std::string(cell);
}

void Warn(std::size_t row, const std::string& problem) {
    Engine::Log::Warning("Translations, line " + std::to_string(row + 1) + ": " + problem);
}

Columns ReadHeader(std::string_view line, TranslationTable& table) {
    const auto cells = Split(line, '\t');
    Columns columns;
    for (const std::string_view cell : std::span(cells).subspan(1)) {
        const auto [language, isNew] = table.try_emplace(Trimmed(cell));
        if (!isNew) Warn(0, "the language \"" + language->first + "\" is repeated");
        // A repeated language still takes its place in the list, so that later cells keep their
        // columns: for "en", "fr", "en", "de" the third entry is null and the fourth is still
        // "de".
        columns.push_back(isNew ? &language->second : nullptr);
    }
    return columns;
}

void ReadRow(std::string_view line, std::size_t row, const Columns& columns) {
    const auto cells = Split(line, '\t');
    const std::string id = Trimmed(cells.front());
    const auto texts = std::span(cells).subspan(1);
    if (texts.size() > columns.size()) Warn(row, "there are more cells than in the header");

    bool repeated = false;
    // A row shorter than the header leaves its id missing from the remaining languages, whereas an
    // empty cell is stored as an empty text.
    for (std::size_t i = 0; i < std::min(texts.size(), columns.size()); ++i) {
        std::string text = Trimmed(texts[i]);
        // Done after trimming, so a hyphen at either end of a cell survives as a line break.
        std::ranges::replace(text, '-', '\n');
        if (columns[i] && !columns[i]->try_emplace(id, std::move(text)).second) repeated = true;
    }
    if (repeated) Warn(row, "the id \"" + id + "\" is repeated");
}

}  // namespace

TranslationTable ParseTranslationTable(std::string_view text) {
    const auto lines = Split(text, '\n');
    TranslationTable table;
    const Columns columns = ReadHeader(lines.front(), table);
    for (std::size_t row = 1; row < lines.size(); ++row) ReadRow(lines[row], row, columns);
    return table;
}

}  // namespace TheGame::Scripts::Localization
