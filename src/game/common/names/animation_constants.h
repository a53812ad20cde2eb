/*
 * Pairs each animator state's name with the hash made from it. The names are compile-time strings,
 * and each hash is computed from its name constant and not from a second literal, so the two
 * cannot drift apart. To add a state, declare the name first and then its hash.
 */
#pragma once

#include "engine/animation/animator.h"

/// The animator states by name and by hash.
namespace AnimationConstants {

// These strings are the states' keys, so letter case and underscores count, and the compiler
// cannot notice a misspelt one.
constexpr const char* Running_StateName = "Running";
constexpr const char* RunningL_StateName = "RunningL";
constexpr const char* RunningR_StateName = "RunningR";
constexpr const char* Walking_StateName = "Walking";
constexpr const char* WalkingL_StateName = "WalkingL";
constexpr const char* WalkingR_StateName = "WalkingR";
constexpr const char* Idle_StateName = "Idle";
constexpr const char* Dance_StateName = "Dance";
constexpr const char* Idle_F_StateName = "Idle_F";
constexpr const char* Dance_F_StateName = "Dance_F";
constexpr const char* Dance_M_StateName = "Dance_M";
constexpr const char* Idle_Bounce_StateName = "Idle_Bounce";
constexpr const char* turntable_StateName = "turntable";
constexpr const char* hammer_StateName = "hammer";
constexpr const char* saw_StateName = "saw";
constexpr const char* saw_horizontal_StateName = "saw_horizontal";
constexpr const char* TapOpenAnim_StateName = "TapOpenAnim";
constexpr const char* TapCloseAnim_StateName = "TapCloseAnim";
// The string has a space, which an identifier cannot have, so the constant's name differs from the
// state's here.
constexpr const char* NewState_StateName = "New State";

// Being inline, each hash is one variable for the whole program; a plain const would give every
// including file its own copy, hashed again at startup. The names are constexpr and so are ready
// before any hash is computed, whichever file is initialised first.
inline const int Running_State = Engine::Animator::StringToHash(Running_StateName);
inline const int RunningL_State = Engine::Animator::StringToHash(RunningL_StateName);
inline const int RunningR_State = Engine::Animator::StringToHash(RunningR_StateName);
inline const int Walking_State = Engine::Animator::StringToHash(Walking_StateName);
inline const int WalkingL_State = Engine::Animator::StringToHash(WalkingL_StateName);
inline const int WalkingR_State = Engine::Animator::StringToHash(WalkingR_StateName);
inline const int Idle_State = Engine::Animator::StringToHash(Idle_StateName);
inline const int Dance_State = Engine::Animator::StringToHash(Dance_StateName);
inline const int Idle_F_State = Engine::Animator::StringToHash(Idle_F_StateName);
inline const int Dance_F_State = Engine::Animator::StringToHash(Dance_F_StateName);
inline const int Dance_M_State = Engine::Animator::StringToHash(Dance_M_StateName);
inline const int Idle_Bounce_State = Engine::Animator::StringToHash(Idle_Bounce_StateName);
inline const int turntable_State = Engine::Animator::StringToHash(turntable_StateName);
inline const int hammer_State = Engine::Animator::StringToHash(hammer_StateName);
inline const int saw_State = Engine::Animator::StringToHash(saw_StateName);
inline const int saw_horizontal_State = Engine::Animator::StringToHash(saw_horizontal_StateName);
inline const int TapOpenAnim_State = Engine::Animator::StringToHash(TapOpenAnim_StateName);
inline const int TapCloseAnim_State = Engine::Animator::StringToHash(TapCloseAnim_StateName);
// Hashes the text with the space, not the constant's own spelling.
inline const int NewState_State = Engine::Animator::StringToHash(NewState_StateName);

}  // namespace AnimationConstants
