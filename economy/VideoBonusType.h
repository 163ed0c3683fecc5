#pragma once
// What a rewarded video is being asked for: the value a video button stores in
// SystemNotify::videoBonusType just before asking the Android side for the video.
enum class VideoBonusType : int {
    VideoGold = 0,
    SaveArea = 2,
    PassSeed = 3,
    ToolUnlock = 4,
    DoubleSeed = 5,
    Life = 6,
    LevelBoxTime = 7,
    FailPoint = 8,
    BoxAgain = 9,
    // 10 to 16: feeding the animals of type 0 to 6.
    Feed = 10,
    Add3Card = 20,
    WatchRandom = 21,
    // 22, 23 and 24: the booster of index 0, 1 and 2 of the free-boosters offer.
    WatchBooster = 22,
};
