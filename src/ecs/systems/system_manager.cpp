/*
 * Registers systems, fills their described fields and drives their phases. Registering a system
 * puts its ownership in one map, and plain pointers to it in the list of all systems and in the
 * group of each requested state. The start-up phases go over the whole list, the frame phases over
 * one group. A requested state waits in `newState` until `PreAwake` or `Update` copies it, so a
 * change made during a frame leaves that frame's group as it is.
 */
#include "ecs/systems/system_manager.h"

#include <stdexcept>

#include "ecs/dtime.h"
#include "engine/core/run_local.h"
#include "engine/reflect/type_info.h"

namespace Quarn::Ecs {
namespace {

constexpr std::size_t initialStateCount = 32;
constexpr std::size_t initialSystemCapacity = 128;

/// `DTime` outlasts a level, but the next run of the program starts it at zero again.
struct ClearsDTime {
    ~ClearsDTime() { DTime::deltaTime = DTime::fixedDeltaTime = 0; }
};

[[noreturn]] void ThrowDuplicate(std::type_index type) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                Engine::FullTypeName(type));
}

template <class Call>
void ForEachActive(std::span<System* const> systems, Call call) {
    for (System* system : systems) {
        // `std::invoke` takes both kinds of call used below: pointers to virtual phases, which
        // still reach the override, and the lambda of the routine pass.
        if (system->active) std::invoke(call, *system);
    }
}

}  // namespace

SystemManager::SystemManager(World& world) : stateSystemGroups(initialStateCount), world(world) {
    systems.reserve(initialSystemCapacity);
    Engine::RunLocal<ClearsDTime>();
}

void SystemManager::Register(std::unique_ptr<System> system, const std::vector<int>& states,
                             FieldFiller fillFields) {
    System& added = *system;
    // Checked before anything is stored, so a rejected duplicate leaves the lists and the map as
    // they were.
    if (FindSystem(typeid(added))) ThrowDuplicate(typeid(added));
    systemMap.emplace(typeid(added), std::move(system));
    systems.push_back(&added);
    fieldFillers.push_back(fillFields);
    added.world = &world;
    added.manager = this;
    if (states.empty()) AddToGroup(added, 0);
    for (const int s : states) AddToGroup(added, s);
}

void SystemManager::AddToGroup(System& system, int s) {
    assert(s >= 0);
    // State 40 does not fit the first 32 groups and grows them to 80. Doubling always makes room,
    // since a state that gets here is at least 32.
    if (s >= std::ssize(stateSystemGroups)) stateSystemGroups.resize(2 * s);
    stateSystemGroups[s].push_back(&system);
}

System* SystemManager::FindSystem(std::type_index type) const {
    const auto found = systemMap.find(type);
    return found == systemMap.end() ? nullptr : found->second.get();
}

void SystemManager::Inject(Engine::Ref<Engine::Object> o) {
    const Engine::Object& object = *o;
    ClaimInjectedType(typeid(object));
    injections.Add(o);
}

void SystemManager::ClaimInjectedType(std::type_index type) {
    if (!injectedTypes.insert(type).second) ThrowDuplicate(type);
}

void SystemManager::HandleInjections() {
    FilterBinder binder(world);
    for (std::size_t i = 0; i < systems.size(); ++i) {
        // The filler casts the system to the class it was registered with, so both lists must keep
        // the same order.
        fieldFillers[i](*systems[i], binder, injections);
    }
}

std::span<System* const> SystemManager::CurrentGroup() const {
    // `ChangeState` takes any number; a state without a group runs no systems.
    if (state < 0 || state >= std::ssize(stateSystemGroups)) return {};
    return stateSystemGroups[state];
}

void SystemManager::PreAwake() {
    state = newState;
    ForEachActive(systems, &System::PreAwake);
}

void SystemManager::Awake() {
    ForEachActive(systems, &System::Awake);
}

void SystemManager::Start() {
    ForEachActive(systems, &System::Start);
}

void SystemManager::FixedUpdate() {
    ForEachActive(CurrentGroup(), &System::FixedUpdate);
}

void SystemManager::Update() {
    state = newState;
    eventManager.DispatchEvents();
    ForEachActive(CurrentGroup(), &System::PreUpdate);
    ForEachActive(CurrentGroup(), &System::Update);
    ForEachActive(CurrentGroup(), [](System& system) { system.coroutineManager.Update(); });
}

void SystemManager::LateUpdate() {
    ForEachActive(CurrentGroup(), &System::LateUpdate);
}

void SystemManager::OnDestroy() {
    for (System* system : systems) system->OnDestroy();
}

}  // namespace Quarn::Ecs
