#pragma once
// The integer commands the game sends to the Android side ("saveParam"). Buy, EnterStage, WinStage
// and LoseStage are bases: the item number or the level is added to them.
enum class AndroidMessageCode : int {
    Good = 0,
    Share = 1,
    ExitDialog = 2,
    FullScreenAd = 3,
    RateDialog = 6,
    More = 7,
    VideoAd = 8,
    CardBonus = 9,
    Offerwall = 10,
    FiveStar = 30,
    Buy = 50,
    Rank = 101,
    EnterStage = 20000,
    WinStage = 30000,
    LoseStage = 40000,
};
