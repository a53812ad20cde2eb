/*
 * Turns the names of material properties into integer ids once, at startup, so that code which
 * sets a property need not pass its string each time. The ending of a constant tells the kind of
 * value, but every id is a plain int, so the compiler does not stop a colour's id from being used
 * for a float.
 */
#pragma once

#include "engine/render/material.h"

/// The ids of material properties, each named for its property and the kind of its value.
namespace ShaderConstants {

// Inline makes each id a single variable shared by all including files, where a plain const would
// be initialised separately in each.
inline const int TopColor_Color = Engine::PropertyId("_TopColor");
inline const int SkyBoxBottomColor_Color = Engine::PropertyId("_SkyBoxBottomColor");
inline const int FogStartDistance_Float = Engine::PropertyId("_FogStartDistance");
inline const int FogEndDistance_Float = Engine::PropertyId("_FogEndDistance");
inline const int ShadowStrength_Float = Engine::PropertyId("_ShadowStrength");
inline const int QueueOffset_Float = Engine::PropertyId("_QueueOffset");
inline const int QueueControl_Float = Engine::PropertyId("_QueueControl");
inline const int Metallic_Float = Engine::PropertyId("_Metallic");
inline const int Smoothness_Float = Engine::PropertyId("_Smoothness");
inline const int BottomColor_Color = Engine::PropertyId("_BottomColor");
inline const int Rotation_Float = Engine::PropertyId("_Rotation");
inline const int Color_Color = Engine::PropertyId("_Color");
// Not the same property as _MainTex or _Texture below; which one applies depends on the material's
// shader.
inline const int MainTexture_Texture = Engine::PropertyId("_MainTexture");
inline const int UV_Offset_Vector = Engine::PropertyId("_UV_Offset");
inline const int UV_Tiling_Vector = Engine::PropertyId("_UV_Tiling");
// Spelt with one l, this is a separate property from _Metallic. The string is the key, so changing
// its spelling would address another property.
inline const int Metalic_Float = Engine::PropertyId("_Metalic");
inline const int Color1_ReplacesWhite_Color = Engine::PropertyId("_Color1_ReplacesWhite");
inline const int Color2_ReplacesBlack_Color = Engine::PropertyId("_Color2_ReplacesBlack");
inline const int MainTex_Texture = Engine::PropertyId("_MainTex");
inline const int Texture_Texture = Engine::PropertyId("_Texture");
inline const int IsSelected_Range = Engine::PropertyId("_IsSelected");
inline const int SelectPulseAmount_Float = Engine::PropertyId("_SelectPulseAmount");
inline const int PulseSpeed_Float = Engine::PropertyId("_PulseSpeed");
// The same string as Smoothness_Float, so both constants stand for one property; only the kind in
// the name differs. The same goes for Metallic_Range and Metallic_Float.
inline const int Smoothness_Range = Engine::PropertyId("_Smoothness");
inline const int Metallic_Range = Engine::PropertyId("_Metallic");
inline const int Brightness_Range = Engine::PropertyId("_Brightness");
inline const int BrightnessFocus_Range = Engine::PropertyId("_BrightnessFocus");
inline const int ShineOpacity_Range = Engine::PropertyId("_ShineOpacity");
inline const int Shine_Texture = Engine::PropertyId("_Shine");
// Separate from both _Color and _Color2_ReplacesBlack, despite the similar names.
inline const int Color_2_Color = Engine::PropertyId("_Color_2");
inline const int ColorEdge_Range = Engine::PropertyId("_ColorEdge");
inline const int InnerColorDarkness_Float = Engine::PropertyId("_InnerColorDarkness");
inline const int BorderThickness_Float = Engine::PropertyId("_BorderThickness");
inline const int BorderColor_Color = Engine::PropertyId("_BorderColor");
inline const int GridTexture_Texture = Engine::PropertyId("_GridTexture");
// Spelt with two l's and without the UV prefix, so it is not the property behind UV_Tiling_Vector.
inline const int Tilling_Vector = Engine::PropertyId("_Tilling");
inline const int ObjectPosition_Vector = Engine::PropertyId("_ObjectPosition");
inline const int AlphaThreshold_Float = Engine::PropertyId("_AlphaThreshold");
inline const int GridOffset_Vector = Engine::PropertyId("_GridOffset");
inline const int AlphaCircleSize_Float = Engine::PropertyId("_AlphaCircleSize");

}  // namespace ShaderConstants
