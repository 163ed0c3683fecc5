#pragma once
// The big list: full-screen pictures of the maker's other games with their store links, shown by the
// big-ad panel and the start ad. Each picture stays for three showings (the run's first for two), a tap
// moves on at once, and the least-tapped games come first.
#include <memory>
#include <string>
#include <vector>

#include "economy/AdManager.h"
#include "engine/core/Sequence.h"
#include "foundation/BaseSingleton.h"

class BigAd : public BaseSingleton<BigAd> {
public:
    static constexpr float kPicturePause = 0.6f;
    static constexpr int kMaxHandled = 5;

    bool hasBigAdLoaded = false;
    bool hasStartAdLoaded = false;
    std::vector<AdManager::Picture> spriteBigAd;
    std::vector<std::string> listMarketUrl;
    int showIndex = 0;
    int showTimes = 0;

    BigAd() = default;

    // The address of the big list on the promotion server (empty offline).
    static std::string urlAd();
    // The timed sequence that loads the list; run on the promotion manager's object.
    engine::Sequence LoadItems();
    // Counts one showing and returns the current picture; null while the list holds none.
    AdManager::Picture GetAdSprite();
    // Counts a tap on the current game, opens its store page and moves on; nothing on an empty list.
    void OpenMarket();
    void SortByClickCOunt();
    // Forgets the run (a new run of the process starts with an empty list).
    void ResetRun();
};
