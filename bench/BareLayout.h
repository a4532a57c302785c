// The start-up baseline's window, for both backends: the game's client area, its place on the
// screen, and its buttons and labels as its window shows them after loading, in twips.
#pragma once

#include "Units.h"

namespace bench::bare {

constexpr int ClientWidth = 6840;
constexpr int ClientHeight = 6990;
constexpr int ScreenLeft = 1875;
constexpr int ScreenTop = 1635;

constexpr bool Bold = true;
constexpr bool Italic = true;

struct Control {
    const char* caption;  // UTF-8
    platform::TwipsRect place;
    platform::FontSpec font;
};

inline const Control Buttons[] = {
    {"START!!", {480, 5280, 1575, 1095}, {14.25, Bold, Italic}},
    {"STOP!", {480, 4440, 1935, 735}, {14.25, Bold, Italic}},
    {"STOP!", {2520, 4440, 1815, 735}, {14.25, Bold, Italic}},
    {"STOP!", {4440, 4440, 1815, 735}, {14.25, Bold, Italic}},
    {"BET !!", {3480, 5760, 1575, 495}, {11.25, Bold, !Italic}},
};

inline const Control Labels[] = {
    {"←さぁ、はじめよう。", {2160, 6360, 2655, 375}, {12, Bold, !Italic}},
    {"", {960, 1080, 2985, 315}, {15.75, Bold, !Italic}},
    {"Label3", {0, 480, 3495, 615}, {14.25, Bold, !Italic}},
    {"20", {2280, 5880, 1215, 375}, {18, Bold, !Italic}},
    {"0", {5280, 5760, 1455, 495}, {18, Bold, !Italic}},
    {"手持ち↓↓", {2280, 5520, 1215, 375}, {9.75, Bold, !Italic}},
};

} // namespace bench::bare
