#pragma once

#include <cassert>
#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ecs/query/filter_binder.h"
#include "ecs/systems/event_manager.h"
#include "ecs/systems/injector.h"
#include "ecs/systems/system.h"

namespace Quarn::Ecs {

/// Owns the systems of one level and drives them through their phases. Its caller adds the systems,
/// injects the shared objects, calls `HandleInjections` once, and then runs the phases.
///
/// A phase calls the systems in the order they were added and skips those that are inactive when
/// their turn comes. An exception from a system ends the phase and passes to its caller.
class SystemManager {
public:
    /// The world must outlive the manager.
    explicit SystemManager(World& world);
    SystemManager(const SystemManager&) = delete;
    SystemManager& operator=(const SystemManager&) = delete;

    /// Takes effect at the start of the next `Update` or `PreAwake`.
    void ChangeState(int s) { newState = s; }
    int State() const { return state; }

    /// Registers a system to run in those states, or in state 0 if none is given. `T` is its own
    /// class; a second system of that class throws `std::invalid_argument`.
    template <std::derived_from<System> T>
    T& AddSystem(std::unique_ptr<T> system, const std::vector<int>& states = {}) {
        T& added = *system;
        assert(typeid(added) == typeid(T));
        Register(std::move(system), states, FillFields<T>);
        return added;
    }

    template <std::derived_from<System> T>
    T& AddSystem(const std::vector<int>& states = {}) {
        return AddSystem(std::make_unique<T>(), states);
    }

    /// Offers an object to the systems' `std::shared_ptr` fields; see `Injector`. `T` is its own
    /// class; a second object of that class throws `std::invalid_argument`.
    template <class T>
    void Inject(const std::shared_ptr<T>& o) {
        assert(o);
        [[maybe_unused]] const T& object = *o;
        assert(typeid(object) == typeid(T));
        ClaimInjectedType(typeid(T));
        injections.Add(o);
    }

    /// The same for an engine object and the systems' `Engine::Ref` fields.
    void Inject(Engine::Ref<Engine::Object> o);

    /// Binds the described filters of every system and fills its other described fields.
    void HandleInjections();

    // For all systems, whatever their states.
    void PreAwake();
    void Awake();
    void Start();

    // For the systems of the current state.
    void FixedUpdate();
    /// Enters the requested state, dispatches the events, and makes three whole passes:
    /// `PreUpdate`, `Update`, routines.
    void Update();
    void LateUpdate();

    /// For all systems, the inactive ones too.
    void OnDestroy();

    /// The system of exactly that class, or null.
    template <std::derived_from<System> T>
    T* GetSystem() const {
        return static_cast<T*>(FindSystem(typeid(T)));
    }

    EventManager eventManager;
    int newState = 0;  ///< the state that was requested last

    // Written by `AddSystem` alone. The lists are in the order of adding.
    std::vector<System*> systems;
    std::vector<std::vector<System*>> stateSystemGroups;  ///< by state
    std::unordered_map<std::type_index, std::unique_ptr<System>> systemMap;

private:
    using FieldFiller = void (*)(System&, FilterBinder&, const Injector&);

    template <class T>
    static void FillFields(System& system, FilterBinder& binder, const Injector& injector) {
        Engine::ForEachField(static_cast<T&>(system), [&]<class Field>(const char*, Field& field) {
            if constexpr (std::derived_from<Field, Filter<>>) {
                binder.Bind(field);
            } else if constexpr (requires { injector.Fill(field); }) {
                injector.Fill(field);
            }
        });
    }

    void Register(std::unique_ptr<System> system, const std::vector<int>& states,
                  FieldFiller fillFields);
    void AddToGroup(System& system, int s);
    void ClaimInjectedType(std::type_index type);
    System* FindSystem(std::type_index type) const;
    std::span<System* const> CurrentGroup() const;

    World& world;
    int state = 0;
    std::vector<FieldFiller> fieldFillers;  ///< parallel to `systems`
    std::unordered_set<std::type_index> injectedTypes;
    Injector injections;
};

}  // namespace Quarn::Ecs
