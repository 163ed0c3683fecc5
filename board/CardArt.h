#pragma once
// The game's placeholder pictures of cards, blockers and bonus marks, painted by code and registered with
// the sprite library by name, so that a PNG of the same name under resources/ replaces any one of them.
//
// Sprite names (the card template uses exactly these):
//   card_value_{rank}_{suit}    the value layer: rank 0 (Ace) to 12 (King), suit 0 (red) or 1 (black)
//   card_value_joker            the joker's value layer
//   card_face                   face layers: plain,
//   card_face_blue                blue card,
//   card_face_gold                gold card,
//   card_face_joker               joker
//   card_back                   back layers: plain,
//   card_back_blue                blue card,
//   card_back_gold                gold card
//   blocker_bandage             blocker overlays (both effect layers of a card):
//   blocker_key_{0..4}            key by colour (yellow, red, blue, green, purple)
//   blocker_lock_{0..4}           lock by colour (same order)
//   blocker_moss_{0..1}           moss by group
//   blocker_vine_{0..1}           vine by group
//   blocker_updown_{0..1}         turning-rank arrow: 0 up, 1 down
//   blocker_chain_{1..4}          chain with its counter
//   blocker_kelp_{1..9}           kelp with its counter
//   blocker_leaf                  leaf
//   blocker_moss_updown_{0..3}    moss with a turning rank: group x 2 + direction
//   blocker_vine_updown_{0..3}    vine with a turning rank: group x 2 + direction
//   bonus_leaf                  bonus marks (children of the bonus overlays)
//   bonus_red
//   bonus_blue
//   bonus_candy
// Card layers and blocker overlays are CardWidth x CardHeight pictures of the same frame, so they stack
// on one card; bonus marks are MarkSize squares.
//
// With an SVG card deck installed, the picture table (resources/pictures.txt) draws the values and the
// plain back from the deck's cards; the painted pictures stay for what the deck has no card for (the
// blue, gold and joker faces, the blue and gold backs, blockers, marks) and for every card when the
// deck is missing.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"

class CardArt {
public:
    static constexpr int CardWidth = 200;
    static constexpr int CardHeight = 280;
    static constexpr int MarkSize = 128;
    static constexpr int KeyColors = 5;
    static constexpr int KelpMax = 9;

    // The deck used when the setting art.card_deck names none.
    static constexpr const char* kDefaultDeck = "/usr/share/carddecks/svg-nicu-white/white.svgz";
    // The name of the deck's document in the picture table.
    static constexpr const char* kDeckDocument = "deck";

    // Registers the painters for every name above. Called once by the game at start.
    static void Register(engine::SpriteLibrary& library = engine::SpriteLibrary::Instance());
    // Draws the cards from this SVG deck; false, with one log line, when the file is missing, and the
    // painted cards are drawn instead.
    static bool UseDeck(const std::filesystem::path& deck,
                        engine::SpriteLibrary& library = engine::SpriteLibrary::Instance());
    // Every sprite name above, in the order listed.
    static std::vector<std::string> SpriteNames();
    // "card_value_{rank}_{suit}".
    static std::string ValueSprite(int rank, int suit);
};
