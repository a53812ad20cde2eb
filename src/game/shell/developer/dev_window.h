#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/common/names/resources_path.h"
#include "lib/singleton/scene_singleton.h"

namespace QuarnGame::DeveloperWindow {

/// The hidden console. It asks for a password once per device, and takes commands from then on.
class DevWindow final : public ::QuarnLib::Core::SceneSingleton<DevWindow> {
public:
    using Words = std::span<const std::string>;

    struct Command {
        std::string name;
        std::function<void(Words)> execute;  ///< is given the command's own name first
        std::string usage;
    };

    static SceneSingletonAttribute SingletonAttribute() {
        return {SceneSingletonAttribute::Type::LoadedFromResources, true, ResourcesPath::DevWindow};
    }

    /// The object of the one console, which is opened if need be; null if that fails.
    static Engine::Ref<Engine::SceneObject> Open();

    /// Whether this device is unlocked.
    static bool LoggedIn();
    static void SetLoggedIn(bool loggedIn);

    /// 32 uppercase hexadecimal digits. A character outside ASCII counts as a question mark.
    static std::string CalculateMD5Hash(std::string_view input);

    void OnSendButtonClicked();
    void OnClearButtonClicked() { outputText->SetText(""); }
    /// Words that begin with no command's name print the help.
    void ExecuteCommand(Words words);
    void SendOutput(const std::string& text);

    static inline bool DevWindowActive = false;

    Engine::Ref<Engine::Button> sendButton;
    Engine::Ref<Engine::Button> clearButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::InputField> commandField;
    Engine::Ref<Engine::UiText> outputText;
    std::string password;  ///< its digest; while this is empty, nothing unlocks the console

private:
    /// In place of the singleton's own, so only a console that was asked for becomes the instance.
    void Awake() override;
    void OnEnable() override { DevWindowActive = true; }
    void OnDisable() override { DevWindowActive = false; }

    void TryPassword(std::string_view attempt);
    void PrintHelp();
    void ResetPlayer();
    void OpenLevel(Words words);

    bool login = false;
    std::vector<Command> commands;

    ENGINE_DESCRIBE(DevWindow, (Engine::Behaviour), sendButton, clearButton, closeButton,
                    commandField, outputText, password)
};

}  // namespace QuarnGame::DeveloperWindow
