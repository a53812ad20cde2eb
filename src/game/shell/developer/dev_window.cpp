/*
 * Runs a text console with two modes, chosen by the login flag. A sent line is either hashed and
 * compared with the stored digest, or split into lowercase words and looked up in a table of
 * commands. Awake reads the flag from the preferences and builds the table, and a right password
 * sets the flag both in the window and in the preferences. Replies are appended to one output
 * text.
 */
#include "game/shell/developer/dev_window.h"

#include <algorithm>
#include <charconv>

#include "engine/core/hash.h"
#include "engine/storage/preferences.h"
#include "game/common/navigation/custom_scene_manager.h"
#include "game/common/player_data.h"
#include "game/common/split.h"

namespace QuarnGame::DeveloperWindow {
namespace {

using Engine::Ref;

// Shared by the reader and the writer of the flag. Changing it makes devices already unlocked ask
// for the password again.
constexpr const char* loginKey = "quarn_login";
constexpr const char* levelUsage = "level <levelNo> - opens spesified level";

// Gives one question mark per character, not per byte: a lead byte yields it and continuation
// bytes are dropped. The two bytes C3 A9 become a single "?".
std::string ToAscii(std::string_view utf8) {
    constexpr unsigned char firstContinuationByte = 0x80;
    constexpr unsigned char firstLeadByte = 0xC0;
    std::string ascii;
    for (const char letter : utf8) {
        const auto byte = static_cast<unsigned char>(letter);
        if (byte < firstContinuationByte) ascii += letter;
        if (byte >= firstLeadByte) ascii += '?';
    }
    return ascii;
}

std::string ToLower(std::string_view word) {
    std::string lower(word);
    for (char& letter : lower) {
        // Touches A to Z alone, so the bytes of a UTF-8 character pass through unchanged.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::optional<int> ParseLevelNo(std::string_view word) {
    int levelNo = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, levelNo);
    // The whole word must be a number that fits an int: "12a" stops early, "-1" is negative, and
    // an empty or too long number is an error. "0" passes.
    if (error != std::errc() || stop != end || levelNo < 0) return std::nullopt;
    return levelNo;
}

}  // namespace

Ref<Engine::SceneObject> DevWindow::Open() {
    const auto window = Instance();
    return window ? window->GetSceneObject() : nullptr;
}

bool DevWindow::LoggedIn() {
    return Engine::Preferences::GetInt(loginKey) == 1;
}

void DevWindow::SetLoggedIn(bool loggedIn) {
    Engine::Preferences::SetInt(loginKey, loggedIn ? 1 : 0);
}

std::string DevWindow::CalculateMD5Hash(std::string_view input) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string digest;
    for (const std::uint8_t byte : Engine::Md5(ToAscii(input))) {
        // High half first: byte 175 is 10 and 15, written "AF". The stored digest must use
        // capitals too, as the comparison is exact.
        digest += digits[byte / digits.size()];
        digest += digits[byte % digits.size()];
    }
    return digest;
}

void DevWindow::Awake() {
    const Ref<DevWindow> self = this;
    login = LoggedIn();
    sendButton->AddClickListener([self] { self->OnSendButtonClicked(); });
    clearButton->AddClickListener([self] { self->OnClearButtonClicked(); });
    closeButton->AddClickListener([self] { Engine::Destroy(self->GetSceneObject()); });
    // The table belongs to the window, so its entries can hold a bare this; the button listeners
    // carry a Ref instead. Names must be lowercase to match the lowered input.
    commands = {
        {"reset", [this](Words) { ResetPlayer(); }, "reset - resets the user data"},
        {"data", [this](Words) { SendOutput(PlayerData::Dump()); }, "data - shows player data"},
        {"level", [this](Words words) { OpenLevel(words); }, levelUsage},
    };
    outputText->SetText(login ? "Logged In" : "Enter password");
}

void DevWindow::OnSendButtonClicked() {
    const std::string line = commandField->Text();
    commandField->SetText("");
    const auto typed = Split(line, ' ');
    // The password is taken before the lowering below, so its case counts. Only the first word is
    // tried.
    if (!login) return TryPassword(typed.front());

    std::vector<std::string> words(typed.size());
    std::ranges::transform(typed, words.begin(), ToLower);
    ExecuteCommand(words);
}

void DevWindow::TryPassword(std::string_view attempt) {
    login = CalculateMD5Hash(attempt) == password;
    // Clears first, so the verdict stands alone in the output.
    OnClearButtonClicked();
    SendOutput(login ? "Welcome" : "Wrong Password");
    if (!login) return;
    SetLoggedIn(true);
    Engine::Preferences::Save();
}

void DevWindow::ExecuteCommand(Words words) {
    const auto command =
        words.empty() ? commands.end() : std::ranges::find(commands, words.front(), &Command::name);
    if (command == commands.end()) return PrintHelp();
    command->execute(words);
}

void DevWindow::SendOutput(const std::string& text) {
    outputText->SetText(outputText->Text() + text + '\n');
}

void DevWindow::PrintHelp() {
    SendOutput("--Help--");
    for (const Command& command : commands) SendOutput(command.usage);
}

void DevWindow::ResetPlayer() {
    SendOutput("reset data");
    if (const auto failure = PlayerData::Reset()) SendOutput("the reset failed: " + *failure);
}

void DevWindow::OpenLevel(Words words) {
    // Word 0 is the command itself. "level 12 x" opens 12 and ignores the rest; "level" alone
    // shows the usage.
    const auto levelNo = words.size() > 1 ? ParseLevelNo(words[1]) : std::nullopt;
    if (!levelNo) return SendOutput(levelUsage);
    SceneManagement::CustomSceneManager::LoadLevelScene(*levelNo);
}

}  // namespace QuarnGame::DeveloperWindow
