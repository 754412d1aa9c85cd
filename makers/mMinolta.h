// Tag tables of the Minolta makernote and of its camera-settings arrays.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Minolta_8;
extern tTagTable TagTable_Minolta_0x0001;
extern tTagTable TagTable_Minolta_0x0004;
extern tTagTable TagTable_Minolta_0x0114;

// The scene modes the Minolta and Sony makernotes share.
inline constexpr char kMinoltaSceneModeList[] =
    "0:Standard|"
    "1:Portrait|"
    "2:Text|"
    "3:Night Scene|"
    "4:Sunset|"
    "5:Sports|"
    "6:Landscape|"
    "7:Night Portrait|"
    "8:Macro|"
    "9:Super Macro|"
    "16:Auto|"
    "17:Night View/Portrait|";

// The colour modes the Minolta and Sony makernotes share.
inline constexpr char kMinoltaColorModeList[] =
    "0:Standard|"
    "1:Vivid|"
    "2:Portrait|"
    "3:Landscape|"
    "4:Sunset|"
    "5:Night Portrait|"
    "6:Black&White|"
    "7:Adobe RGB|"
    "12:Neutral|"
    "100:Neutral|"
    "101:Clear|"
    "102:Deep|"
    "103:Light|"
    "104:Night View|"
    "105:Autumn Leaves|";
