#pragma once
// The more-games list inside the stack panel PanelMoreGame: five of the maker's other games, each with
// its picture, a "new" mark until tapped and a download control; the first untapped one pulses. The
// list rules are shared with the second framework's UIMoreGames.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class MoreAdContent : public engine::Component {
public:
    static constexpr float kPulseTime = 0.5f;

    // The list's controls, in entry order (at most five entries).
    struct Views {
        std::vector<engine::Ref<engine::RawImage>> iconImage;
        std::vector<engine::Ref<engine::GameObject>> mark;
        engine::Ref<engine::Text> count;
        std::vector<engine::Ref<engine::GameObject>> downloadButton;
    };
    Views views;

    void OnEnable() override;
    void RefreshContent();
    void OnButtonMoreGamesTaped(int index);

    // The list refresh on show: the count starts from 0 and is recounted only while the list is loaded.
    static void RefreshOnShow(Views& v);
    static void Fill(Views& v);
    // A tap on entry index: the store page, the entry marked tapped, every counter told, then the
    // list filled again. withStatistics: the statistics event goes out first.
    static void Tap(Views& v, int index, bool withStatistics);
};
