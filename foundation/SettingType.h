#pragma once
// The role the settings panel (PanelPause) plays: the settings page of the level screen or the pause
// page inside a level.

enum class SettingType {
    Level = 0,
    Game = 1,
};
