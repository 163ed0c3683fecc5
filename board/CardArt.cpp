/*
 * Paints the cards, blockers and bonus marks with canvas calls, choosing the picture from its
 * sprite name. Register ties each name prefix to one of three painters, PaintCard, PaintBlocker or
 * PaintBonus. A painter matches the name, reads any numbers in it, calls the drawing function and
 * returns false when it knows no such name. The drawing functions keep no state between calls and
 * build on shared shapes such as Leaf, Badge and Wash, where later strokes cover earlier ones.
 * SpriteNames lists the accepted names and has to stay in step with the painters' number ranges.
 */
#include "board/CardArt.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

using engine::Color;
using engine::PixelCanvas;
using engine::Vector2;

namespace {

// Float copies of the card size, so that expressions such as kW * 0.5f need no casts. Coordinates
// in the card and blocker pictures are canvas units in a 200 by 280 frame, with y growing
// downwards.
constexpr float kW = CardArt::CardWidth;
constexpr float kH = CardArt::CardHeight;
constexpr float kCorner = 16;
constexpr float kPi = 3.14159265358979f;

// Indexed by the rank number in the sprite name, so rank 0 is "A", 9 is "10" and 12 is "K".
constexpr std::array<const char*, 13> kRanks = {"A", "2", "3",  "4", "5", "6", "7",
                                                "8", "9", "10", "J", "Q", "K"};

// Splits 0xRRGGBB into bytes: 0xFDD835 gives red 253, green 216 and blue 53. Opacity is passed
// separately, so a top byte in rgb would be ignored.
constexpr Color Hex(uint32_t rgb, float a = 1) {
    return Color::FromBytes(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)).WithAlpha(a);
}

// k is the share of brightness kept, so 0.7 is a slight darkening and 0 gives black. Alpha stays
// as it was.
Color Darker(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Here k is the share of the way to white, the opposite sense to Darker: a channel of 0.5 with k
// 0.2 becomes 0.6, and k 0 changes nothing.
Color Lighter(Color c, float k) {
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

// The position is the number in blocker_key_N and blocker_lock_N, so a key and its lock match only
// because both read this one table. Its order must agree with the sprite names.
const std::array<Color, CardArt::KeyColors> kKeyColors = {Hex(0xFDD835), Hex(0xE53935), Hex(0x1E88E5),
                                                          Hex(0x43A047), Hex(0x8E24AA)};
const Color kRed = Hex(0xD32F2F);
const Color kBlack = Hex(0x212121);

// Deterministic scatter for moss and kelp, so a picture is the same on every run.
class Scatter {
public:
    // Unsigned arithmetic wraps, so a seed gives the same sequence on every platform. Multiplying
    // spreads neighbouring seeds such as 11 and 12 far apart.
    explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float Next(float lo, float hi) {
        state_ = state_ * 1664525u + 1013904223u;
        // Drops the low 8 bits, which vary least in this kind of generator. The 24 bits left fit a
        // float exactly and give a fraction from 0 up to just under 1. Each call advances the
        // state, so adding or removing a call shifts everything drawn after it.
        return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    uint32_t state_;
};

// Reads a number after prefix in name ("blocker_key_3" with "blocker_key_" gives 3).
bool NumberAfter(std::string_view name, std::string_view prefix, int lo, int hi, int& out) {
    // The whole remainder must be a number within lo to hi, both included, so "3x" and an empty
    // rest fail. out may already hold an out-of-range number when the result is false, so use it
    // only after true.
    if (!name.starts_with(prefix)) return false;
    std::string_view rest = name.substr(prefix.size());
    if (rest.empty()) return false;
    auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), out);
    return ec == std::errc() && p == rest.data() + rest.size() && out >= lo && out <= hi;
}

// As y grows downwards, a positive angle turns clockwise on the picture: {1, 0} by 90 degrees
// becomes {0, 1}, which points down.
Vector2 Rotate(Vector2 v, float degrees) {
    float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// ---- Shapes shared by several pictures ----

void CardShape(PixelCanvas& c, Color top, Color bottom, Color border) {
    c.FillRoundedRectGradient(2, 2, kW - 4, kH - 4, kCorner, top, bottom);
    c.StrokeRoundedRect(2, 2, kW - 4, kH - 4, kCorner, 3, border);
}

void Star(PixelCanvas& c, Vector2 centre, float outer, float inner, int points, Color color) {
    std::vector<Vector2> p;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        // Starts straight up and steps by half the angle between two tips, so tips and notches
        // alternate. Five points give ten corners, 36 degrees apart.
        float a = -kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
        p.push_back(centre + Vector2{std::cos(a), std::sin(a)} * r);
    }
    c.FillPolygon(p, color);
}

void Diamond(PixelCanvas& c, Vector2 centre, float rx, float ry, Color color) {
    const Vector2 p[4] = {centre + Vector2{0, -ry}, centre + Vector2{rx, 0}, centre + Vector2{0, ry},
                          centre + Vector2{-rx, 0}};
    c.FillPolygon(p, color);
}

// A diamond lattice inside a rectangle.
void Lattice(PixelCanvas& c, float x, float y, float w, float h, float cell, Color color) {
    // Only whole cells are filled, and the 0.01 keeps rounding in the running sum from dropping
    // the last row or column. The card back's 160 by 240 area with cell 20 gets 8 columns, centred
    // from 30 to 170, and 12 rows.
    for (float cy = y + cell * 0.5f; cy <= y + h - cell * 0.5f + 0.01f; cy += cell)
        for (float cx = x + cell * 0.5f; cx <= x + w - cell * 0.5f + 0.01f; cx += cell)
            Diamond(c, {cx, cy}, cell * 0.36f, cell * 0.36f, color);
}

// Builds the leaf lying along x around its centre and rotates each point as it is added. With
// degrees 0 the stalk end is on the left and the tip on the right.
void Leaf(PixelCanvas& c, Vector2 centre, float length, float width, float degrees, Color fill, Color vein) {
    std::vector<Vector2> p;
    constexpr int kSteps = 24;
    // Side 0 walks from stalk to tip along one edge and side 1 walks back along the other, so the
    // points form one closed outline that doesn't cross itself.
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i <= kSteps; ++i) {
            float t = static_cast<float>(side == 0 ? i : kSteps - i) / kSteps;
            float x = (t - 0.5f) * length;
            // At t = 1 the float sine can come out slightly below zero, and pow of a negative base
            // with exponent 0.8 is NaN, hence the clamp to 0.
            float y =
                std::pow(std::max(0.0f, std::sin(kPi * t)), 0.8f) * width * 0.5f * (side == 0 ? 1.0f : -1.0f);
            p.push_back(centre + Rotate({x, y}, degrees));
        }
    }
    c.FillPolygon(p, fill);
    c.StrokeLine(centre + Rotate({-length * 0.5f, 0}, degrees), centre + Rotate({length * 0.42f, 0}, degrees),
                 std::max(1.5f, width * 0.05f), vein);
    // Three pairs of side veins leave the midrib at -0.25, 0 and 0.25 of the length and lean
    // towards the tip. The minimum widths keep them visible on small leaves.
    for (int i = 1; i <= 3; ++i) {
        float x = (static_cast<float>(i) / 4 - 0.5f) * length;
        for (float s : {1.0f, -1.0f})
            c.StrokeLine(centre + Rotate({x, 0}, degrees),
                         centre + Rotate({x + length * 0.1f, s * width * 0.2f}, degrees),
                         std::max(1.0f, width * 0.03f), vein.WithAlpha(vein.a * 0.7f));
    }
}

// A round badge with a label (a counter).
void Badge(PixelCanvas& c, Vector2 centre, float radius, Color fill, Color ring, std::string_view label) {
    c.FillCircle(centre + Vector2{0, 3}, radius, Hex(0x000000, 0.3f));
    c.FillCircle(centre, radius, fill);
    c.StrokeCircle(centre, radius - 2.5f, 5, ring);
    if (!label.empty()) c.DrawTextFitted(label, centre, radius * 1.1f, radius * 1.05f, Hex(0xFFFFFF));
}

// s mirrors the same shape for up and down. The shaft starts at 0.1 of the size, inside the head
// whose base is at 0.02, so no gap shows between them.
void Arrow(PixelCanvas& c, Vector2 centre, float size, bool up, Color color) {
    float s = up ? -1.0f : 1.0f;  // y grows downwards
    const Vector2 head[3] = {centre + Vector2{0, s * size * 0.55f},
                             centre + Vector2{size * 0.45f, s * size * 0.02f},
                             centre + Vector2{-size * 0.45f, s * size * 0.02f}};
    c.FillPolygon(head, color);
    c.StrokeLine(centre + Vector2{0, s * size * 0.1f}, centre + Vector2{0, -s * size * 0.5f}, size * 0.24f,
                 color);
}

// The turning-rank badge: an arrow up or down in an orange disc near the bottom of the card.
void TurnBadge(PixelCanvas& c, int direction) {
    Vector2 at{kW * 0.5f, kH - 70};
    Badge(c, at, 34, Hex(0xFB8C00), Hex(0xFFFFFF), "");
    Arrow(c, at, 42, direction == 0, Hex(0xFFFFFF));
}

// ---- Card layers ----

void Face(PixelCanvas& c, Color top, Color bottom, Color border) {
    CardShape(c, top, bottom, border);
    c.StrokeRoundedRect(9, 9, kW - 18, kH - 18, kCorner - 6, 1.5f, border.WithAlpha(0.35f));
}

// Border and centre disc are derived from bottom, so a new back needs only its two gradient
// colours and a pattern colour. The disc goes over the lattice to give the emblem a plain ground.
// Emblem 0 is a dot, 1 a diamond and 2 a star; another number leaves the disc bare.
void Back(PixelCanvas& c, Color top, Color bottom, Color pattern, int emblem) {
    CardShape(c, top, bottom, Darker(bottom, 0.7f));
    c.StrokeRoundedRect(11, 11, kW - 22, kH - 22, kCorner - 6, 3, Hex(0xFFFFFF, 0.85f));
    Lattice(c, 20, 20, kW - 40, kH - 40, 20, pattern);
    Vector2 mid{kW * 0.5f, kH * 0.5f};
    c.FillCircle(mid, 40, Darker(bottom, 0.85f));
    c.StrokeCircle(mid, 40, 4, Hex(0xFFFFFF, 0.9f));
    if (emblem == 0) c.FillCircle(mid, 16, Hex(0xFFFFFF, 0.9f));
    if (emblem == 1) Diamond(c, mid, 18, 26, Hex(0xFFFFFF, 0.95f));
    if (emblem == 2) Star(c, mid, 28, 12, 5, Hex(0xFFF8E1));
}

// Draws the rank and a small pip in the upper left and a large pip near the middle, a heart for
// suit 0 and a spade otherwise. rank indexes kRanks unchecked, so callers must keep it within 0 to
// 12, as PaintCard does.
void Value(PixelCanvas& c, int rank, int suit) {
    Color ink = suit == 0 ? kRed : kBlack;
    const char* pip = suit == 0 ? "\u2665" : "\u2660";
    c.DrawTextFitted(kRanks[static_cast<size_t>(rank)], {40, 46}, 56, 54, ink);
    c.DrawTextFitted(pip, {40, 100}, 34, 34, ink);
    c.DrawTextFitted(pip, {kW * 0.5f + 12, kH * 0.5f + 42}, 112, 112, ink);
}

void JokerValue(PixelCanvas& c) {
    // Two stars share a centre, and the smaller red one leaves an amber rim of the larger showing.
    Star(c, {kW * 0.5f, kH * 0.5f + 18}, 70, 30, 5, Hex(0xFFB300));
    Star(c, {kW * 0.5f, kH * 0.5f + 18}, 48, 21, 5, Hex(0xE53935));
    c.DrawTextFitted("JOKER", {kW * 0.5f, 40}, kW - 50, 36, Hex(0x6A1B9A));
}

void JokerFace(PixelCanvas& c) {
    Face(c, Hex(0xF3E5F5), Hex(0xD1C4E9), Hex(0x7E57C2));
    // The fixed seed repeats the same confetti each time. Dots start at y 70 with a radius of up
    // to 6, which keeps them clear of the JOKER lettering centred at y 40 in the value layer.
    Scatter s(7);
    const Color confetti[] = {Hex(0xE53935, 0.5f), Hex(0x1E88E5, 0.5f), Hex(0xFDD835, 0.6f),
                              Hex(0x43A047, 0.5f)};
    for (int i = 0; i < 26; ++i)
        c.FillCircle({s.Next(20, kW - 20), s.Next(70, kH - 20)}, s.Next(3, 6), confetti[i % 4]);
}

bool PaintCard(std::string_view name, PixelCanvas& c) {
    if (name == "card_face") {
        Face(c, Hex(0xFFFFFF), Hex(0xF1ECE1), Hex(0xA89F8A));
    } else if (name == "card_face_blue") {
        Face(c, Hex(0xE3F2FD), Hex(0xB3D9F7), Hex(0x1E88E5));
    } else if (name == "card_face_gold") {
        Face(c, Hex(0xFFF8E1), Hex(0xFFE082), Hex(0xC79100));
    } else if (name == "card_face_joker") {
        JokerFace(c);
    } else if (name == "card_back") {
        Back(c, Hex(0xC62828), Hex(0x8E0000), Hex(0xFFFFFF, 0.16f), 0);
    } else if (name == "card_back_blue") {
        Back(c, Hex(0x42A5F5), Hex(0x0D47A1), Hex(0xFFFFFF, 0.2f), 1);
    } else if (name == "card_back_gold") {
        Back(c, Hex(0xFFD54F), Hex(0xC79100), Hex(0xFFFFFF, 0.28f), 2);
    } else if (name == "card_value_joker") {
        JokerValue(c);
    } else if (name.starts_with("card_value_")) {
        // 11 is the length of "card_value_". For "card_value_12_1" the rest is "12_1", cut is 2,
        // and the parts give rank 12 and suit 1, the king of spades. The empty prefix makes
        // NumberAfter parse a whole part, so a third part such as "_x" fails before anything is
        // painted.
        std::string_view rest = name.substr(11);
        size_t cut = rest.find('_');
        if (cut == std::string_view::npos) return false;
        int rank = 0, suit = 0;
        if (!NumberAfter(rest.substr(0, cut), "", 0, 12, rank) ||
            !NumberAfter(rest.substr(cut + 1), "", 0, 1, suit))
            return false;
        Value(c, rank, suit);
    } else {
        return false;
    }
    return true;
}

// ---- Blocker overlays ----

void Bandage(PixelCanvas& c) {
    const Color fill = Hex(0xF2DFC0), edge = Hex(0xC49A6C), hole = Hex(0xD9B98F);
    const Vector2 ends[2][2] = {{{28, 36}, {172, 244}}, {{172, 36}, {28, 244}}};
    for (const auto& e : ends) {
        // The strip is laid 56 wide in the edge colour and then 50 wide in the fill, which leaves
        // a rim of 3 on each side.
        c.StrokeLine(e[0], e[1], 56, edge);
        c.StrokeLine(e[0], e[1], 50, fill);
        // Holes sit at every tenth of the strip except its ends, in two rows 11 units either side
        // of the middle. n is the strip's unit normal. The pad drawn last hides the holes around
        // the crossing.
        for (int i = 1; i < 10; ++i) {
            Vector2 p = Vector2::LerpUnclamped(e[0], e[1], static_cast<float>(i) / 10);
            for (float side : {-11.0f, 11.0f}) {
                Vector2 d = e[1] - e[0];
                Vector2 n = Vector2{-d.y, d.x} / d.Magnitude();
                c.FillCircle(p + n * side, 2.6f, hole);
            }
        }
    }
    c.FillRoundedRect(kW * 0.5f - 32, kH * 0.5f - 32, 64, 64, 10, Hex(0xFFF7EA));
    c.StrokeRoundedRect(kW * 0.5f - 32, kH * 0.5f - 32, 64, 64, 10, 3, edge);
}

// Tints the card while leaving it readable through the low alpha; the border keeps the colour's
// own alpha and so stands out.
void Wash(PixelCanvas& c, Color color, float alpha) {
    c.FillRoundedRect(2, 2, kW - 4, kH - 4, kCorner, color.WithAlpha(alpha));
    c.StrokeRoundedRect(2, 2, kW - 4, kH - 4, kCorner, 8, color);
}

// index must lie within kKeyColors, which PaintBlocker ensures by the range it gives NumberAfter.
// Lock relies on the same check.
void Key(PixelCanvas& c, int index) {
    Color col = kKeyColors[static_cast<size_t>(index)], dark = Darker(col, 0.55f);
    Wash(c, col, 0.18f);
    const Vector2 bow{kW * 0.5f, 110};
    // The first pass draws the entire key 5 units wider in the dark shade and the second draws it
    // again in colour. Finishing one part at a time would leave dark seams where bow, shaft and
    // teeth join.
    for (int pass = 0; pass < 2; ++pass) {
        float extra = pass == 0 ? 5 : 0;
        Color k = pass == 0 ? dark : col;
        c.StrokeCircle(bow, 26, 14 + extra, k);
        c.StrokeLine({kW * 0.5f, 136}, {kW * 0.5f, 222}, 14 + extra, k);
        c.StrokeLine({kW * 0.5f, 200}, {kW * 0.5f + 26, 200}, 12 + extra, k);
        c.StrokeLine({kW * 0.5f, 220}, {kW * 0.5f + 20, 220}, 12 + extra, k);
    }
    c.FillCircle(bow + Vector2{-8, -8}, 5, Lighter(col, 0.6f));
}

void Lock(PixelCanvas& c, int index) {
    Color col = kKeyColors[static_cast<size_t>(index)], dark = Darker(col, 0.55f);
    Wash(c, col, 0.28f);
    const Vector2 top{kW * 0.5f, 132};
    // The shackle goes first: its legs run down to y 150, and the body starting at y 140 covers
    // their ends.
    c.StrokeArc(top, 32, 180, 360, 19, Hex(0x455A64));
    c.StrokeArc(top, 32, 180, 360, 13, Hex(0xB0BEC5));
    c.StrokeLine({kW * 0.5f - 32, 132}, {kW * 0.5f - 32, 150}, 13, Hex(0xB0BEC5));
    c.StrokeLine({kW * 0.5f + 32, 132}, {kW * 0.5f + 32, 150}, 13, Hex(0xB0BEC5));
    c.FillRoundedRect(kW * 0.5f - 46, 140, 92, 80, 14, dark);
    c.FillRoundedRect(kW * 0.5f - 42, 144, 84, 72, 11, col);
    c.FillRoundedRectGradient(kW * 0.5f - 42, 144, 84, 24, 11, Lighter(col, 0.4f), col);
    c.FillCircle({kW * 0.5f, 172}, 10, Hex(0x212121));
    const Vector2 slot[3] = {{kW * 0.5f - 6, 176}, {kW * 0.5f + 6, 176}, {kW * 0.5f, 198}};
    c.FillPolygon(slot, Hex(0x212121));
}

void Moss(PixelCanvas& c, int group) {
    const Color base = group == 0 ? Hex(0x7CB342) : Hex(0x9E9D24);
    Scatter s(static_cast<uint32_t>(11 + group));
    struct Blob {
        Vector2 at;
        float r;
    };
    // The blobs are stored because each pass needs the same places and sizes, while Scatter gives
    // new numbers on each call. Centres start at y 78 and radii stay within 30, so no blob reaches
    // above y 48.
    std::vector<Blob> blobs;
    for (int i = 0; i < 34; ++i)
        blobs.push_back({{s.Next(34, kW - 22), s.Next(78, kH - 22)}, s.Next(16, 30)});
    // Shadows, bodies and highlights each get a loop of their own. In a single loop the shadow of
    // one blob would fall on top of its neighbours, and the moss would not merge into one mass.
    for (const Blob& b : blobs) c.FillCircle(b.at + Vector2{2, 4}, b.r, Darker(base, 0.55f));
    for (const Blob& b : blobs) c.FillCircle(b.at, b.r, base);
    for (const Blob& b : blobs)
        c.FillCircle(b.at + Vector2{-b.r * 0.3f, -b.r * 0.3f}, b.r * 0.35f, Lighter(base, 0.35f));
    for (int i = 0; i < 40; ++i)
        c.FillCircle({s.Next(34, kW - 22), s.Next(78, kH - 22)}, 2, Darker(base, 0.7f));
}

void Vine(PixelCanvas& c, int group) {
    const Color stem = group == 0 ? Hex(0x2E7D32) : Hex(0x6D4C41);
    const Color leaf = group == 0 ? Hex(0x66BB6A) : Hex(0x9CCC65);
    for (int strand = 0; strand < 3; ++strand) {
        std::vector<Vector2> p;
        // A different phase for each strand keeps the three from waving in parallel. Each one
        // starts 50 units further right and drifts 70 to the right on its way down from y 60 to
        // 260.
        float phase = static_cast<float>(strand) * 2.1f;
        float x0 = 30 + static_cast<float>(strand) * 50;
        for (int i = 0; i <= 24; ++i) {
            float t = static_cast<float>(i) / 24;
            p.push_back({x0 + t * 70 - 20 + std::sin(t * 7 + phase) * 16, 60 + t * (kH - 80)});
        }
        c.StrokePolyline(p, 9, Darker(stem, 0.7f));
        c.StrokePolyline(p, 6, stem);
        // A leaf grows at every third point from 2 to 23, eight on a strand. The bound keeps p[i +
        // 1], needed for the stem's direction, inside the vector. i / 3 rises by one each time, so
        // the leaves change sides.
        for (size_t i = 2; i + 1 < p.size(); i += 3) {
            float side = (i / 3) % 2 == 0 ? 1.0f : -1.0f;
            Vector2 d = p[i + 1] - p[i];
            float along = std::atan2(d.y, d.x) * 180 / kPi;
            float angle = along + side * 55;
            // The centre is 14 units out along the leaf's own angle and half the leaf is 15 long,
            // so its stalk end just overlaps the stem.
            Vector2 at = p[i] + Rotate({14, 0}, angle);
            Leaf(c, at, 30, 16, angle, leaf, Darker(leaf, 0.6f));
        }
    }
}

void Chain(PixelCanvas& c, int count) {
    const Color metal = Hex(0xB0BEC5), dark = Hex(0x455A64);
    const Vector2 lines[2][2] = {{{14, 40}, {186, 250}}, {{186, 40}, {14, 250}}};
    for (const auto& l : lines) {
        Vector2 d = l[1] - l[0];
        float len = d.Magnitude();
        Vector2 u = d / len, n{-u.y, u.x};
        // The spacing is stretched so that the last link ends exactly on the line's end. Each line
        // is about 271 long, which gives links = 11, a step of about 24.7 and twelve links drawn,
        // flat and edge-on in turn.
        int links = static_cast<int>(len / 24);
        for (int i = 0; i <= links; ++i) {
            Vector2 at = l[0] + u * (static_cast<float>(i) * len / static_cast<float>(links));
            if (i % 2 == 0) {
                // A link seen flat: an outlined stadium along the line.
                std::vector<Vector2> ring;
                for (int k = 0; k < 20; ++k) {
                    float a = static_cast<float>(k) * 2 * kPi / 20;
                    // Pushing the two halves of a circle of radius 9 apart by 8 each way makes the
                    // stadium, 34 long and 18 wide. u runs along the chain and n across it.
                    float x = std::cos(a) * 9 + (std::cos(a) > 0 ? 8.0f : -8.0f);
                    ring.push_back(at + u * x + n * (std::sin(a) * 9));
                }
                c.StrokePolyline(ring, 8, dark, true);
                c.StrokePolyline(ring, 4.5f, metal, true);
            } else {
                // A link seen edge on.
                c.StrokeLine(at - u * 14, at + u * 14, 9, dark);
                c.StrokeLine(at - u * 13, at + u * 13, 5, Lighter(metal, 0.3f));
            }
        }
    }
    Badge(c, {kW * 0.5f, kH * 0.5f}, 30, Hex(0x37474F), metal, std::to_string(count));
}

void Kelp(PixelCanvas& c, int count) {
    const Color kelp[2] = {Hex(0x558B2F, 0.92f), Hex(0x33691E, 0.92f)};
    for (int strand = 0; strand < 5; ++strand) {
        std::vector<Vector2> p;
        // Strands stand 36 apart, and strand * 37 % 50 varies their heights without random
        // numbers: the tops are at 70, 107, 94, 81 and 118. Points run from the bottom at y 266
        // upwards. count changes only the badge, not the number of strands.
        float x0 = 28 + static_cast<float>(strand) * 36;
        float topY = 70 + static_cast<float>((strand * 37) % 50);
        for (int i = 0; i <= 20; ++i) {
            float t = static_cast<float>(i) / 20;
            p.push_back(
                {x0 + std::sin(t * 9 + static_cast<float>(strand)) * 9, kH - 14 - t * (kH - 14 - topY)});
        }
        c.StrokePolyline(p, 15, kelp[strand % 2]);
        c.StrokePolyline(p, 3, Lighter(kelp[strand % 2], 0.3f));
    }
    Badge(c, {kW * 0.5f, kH * 0.5f}, 30, Hex(0x00838F), Hex(0xB2EBF2), std::to_string(count));
}

void BigLeaf(PixelCanvas& c) {
    Leaf(c, {kW * 0.5f + 4, kH * 0.5f + 20}, 210, 120, -58, Hex(0x43A047), Hex(0x1B5E20));
}

// One n serves every test, since a matching test writes it afresh. The order of the numbered tests
// doesn't matter: "blocker_moss_updown_2" fails the plain moss test because "updown_2" is not a
// number.
bool PaintBlocker(std::string_view name, PixelCanvas& c) {
    int n = 0;
    if (name == "blocker_bandage") {
        Bandage(c);
    } else if (name == "blocker_leaf") {
        BigLeaf(c);
    } else if (NumberAfter(name, "blocker_key_", 0, CardArt::KeyColors - 1, n)) {
        Key(c, n);
    } else if (NumberAfter(name, "blocker_lock_", 0, CardArt::KeyColors - 1, n)) {
        Lock(c, n);
    } else if (NumberAfter(name, "blocker_moss_updown_", 0, 3, n)) {
        // The number packs group * 2 + direction, so 3 means group 1 with the arrow down.
        Moss(c, n / 2);
        TurnBadge(c, n % 2);
    } else if (NumberAfter(name, "blocker_vine_updown_", 0, 3, n)) {
        Vine(c, n / 2);
        TurnBadge(c, n % 2);
    } else if (NumberAfter(name, "blocker_moss_", 0, 1, n)) {
        Moss(c, n);
    } else if (NumberAfter(name, "blocker_vine_", 0, 1, n)) {
        Vine(c, n);
    } else if (NumberAfter(name, "blocker_updown_", 0, 1, n)) {
        TurnBadge(c, n);
    } else if (NumberAfter(name, "blocker_chain_", 1, 4, n)) {
        Chain(c, n);
    } else if (NumberAfter(name, "blocker_kelp_", 1, CardArt::KelpMax, n)) {
        Kelp(c, n);
    } else {
        return false;
    }
    return true;
}

// ---- Bonus marks ----

void Gem(PixelCanvas& c, Color col) {
    const float m = CardArt::MarkSize;
    const Vector2 outer[6] = {{m * 0.5f, 8},     {m - 14, m * 0.32f}, {m - 14, m * 0.68f},
                              {m * 0.5f, m - 8}, {14, m * 0.68f},     {14, m * 0.32f}};
    const Vector2 top[4] = {{m * 0.5f, 8}, {m - 14, m * 0.32f}, {m * 0.5f, m * 0.45f}, {14, m * 0.32f}};
    const Vector2 right[4] = {
        {m - 14, m * 0.32f}, {m - 14, m * 0.68f}, {m * 0.5f, m - 8}, {m * 0.5f, m * 0.45f}};
    c.FillPolygon(outer, Darker(col, 0.6f));
    const Vector2 inner[6] = {{m * 0.5f, 14},     {m - 19, m * 0.34f}, {m - 19, m * 0.66f},
                              {m * 0.5f, m - 14}, {19, m * 0.66f},     {19, m * 0.34f}};
    c.FillPolygon(inner, col);
    c.FillPolygon(top, Lighter(col, 0.35f).WithAlpha(0.8f));
    c.FillPolygon(right, Darker(col, 0.8f).WithAlpha(0.7f));
    c.FillCircle({m * 0.36f, m * 0.3f}, 6, Hex(0xFFFFFF, 0.85f));
}

void Candy(PixelCanvas& c) {
    const float m = CardArt::MarkSize;
    const Vector2 mid{m * 0.5f, m * 0.5f};
    const Color wrap = Hex(0xF48FB1), body = Hex(0xEC407A);
    const Vector2 left[3] = {{mid.x - 26, mid.y}, {8, mid.y - 26}, {8, mid.y + 26}};
    const Vector2 right[3] = {{mid.x + 26, mid.y}, {m - 8, mid.y - 26}, {m - 8, mid.y + 26}};
    // The wrapper ends go first, as their inner points lie 26 from the middle and the disc of
    // radius 34 hides them. The white arcs at radii 12, 20 and 28 stay inside the body's 31.
    c.FillPolygon(left, wrap);
    c.FillPolygon(right, wrap);
    c.FillCircle(mid, 34, Darker(body, 0.7f));
    c.FillCircle(mid, 31, body);
    for (int i = 0; i < 3; ++i)
        c.StrokeArc(mid, 12 + static_cast<float>(i) * 8, 200, 340, 3.5f, Hex(0xFFFFFF, 0.85f));
}

bool PaintBonus(std::string_view name, PixelCanvas& c) {
    const float m = CardArt::MarkSize;
    if (name == "bonus_leaf") {
        Leaf(c, {m * 0.5f, m * 0.5f}, m - 16, m * 0.55f, -45, Hex(0x66BB6A), Hex(0x2E7D32));
    } else if (name == "bonus_red") {
        Gem(c, Hex(0xE53935));
    } else if (name == "bonus_blue") {
        Gem(c, Hex(0x1E88E5));
    } else if (name == "bonus_candy") {
        Candy(c);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// The counterpart of the parsing in PaintCard. It checks no range, so rank 13 would give a name
// that PaintCard refuses.
std::string CardArt::ValueSprite(int rank, int suit) {
    return "card_value_" + std::to_string(rank) + "_" + std::to_string(suit);
}

std::vector<std::string> CardArt::SpriteNames() {
    std::vector<std::string> names;
    for (int rank = 0; rank < 13; ++rank)
        for (int suit = 0; suit < 2; ++suit) names.push_back(ValueSprite(rank, suit));
    for (const char* n :
         {"card_value_joker", "card_face", "card_face_blue", "card_face_gold", "card_face_joker", "card_back",
          "card_back_blue", "card_back_gold", "blocker_bandage"})
        names.emplace_back(n);
    // Both ends are included. The ranges below repeat those in PaintBlocker, so a new variant has
    // to be added in both places; chain and kelp begin at 1 because their number is the counter
    // shown.
    auto family = [&](const char* prefix, int from, int to) {
        for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i));
    };
    family("blocker_key_", 0, KeyColors - 1);
    family("blocker_lock_", 0, KeyColors - 1);
    family("blocker_moss_", 0, 1);
    family("blocker_vine_", 0, 1);
    family("blocker_updown_", 0, 1);
    family("blocker_chain_", 1, 4);
    family("blocker_kelp_", 1, KelpMax);
    names.emplace_back("blocker_leaf");
    family("blocker_moss_updown_", 0, 3);
    family("blocker_vine_updown_", 0, 3);
    for (const char* n : {"bonus_leaf", "bonus_red", "bonus_blue", "bonus_candy"}) names.emplace_back(n);
    return names;
}

void CardArt::Register(engine::SpriteLibrary& library) {
    library.RegisterPainter("card_", CardWidth, CardHeight, PaintCard);
    library.RegisterPainter("blocker_", CardWidth, CardHeight, PaintBlocker);
    library.RegisterPainter("bonus_", MarkSize, MarkSize, PaintBonus);
}

bool CardArt::UseDeck(const std::filesystem::path& deck, engine::SpriteLibrary& library) {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing. On this path
    // the library is left untouched, so the painters stay in use.
    if (!std::filesystem::is_regular_file(deck, ec)) {
        engine::Log::Info("CardArt", "no card deck at " + deck.string() +
                                         " (package kdegames-card-data-kf5); drawing the painted cards");
        return false;
    }
    // The document is set before the cache is cleared, so that pictures made afterwards can come
    // from the deck. True means that the file exists; its contents are not checked here.
    library.pictures().SetDocument(kDeckDocument, deck);
    library.ClearCache();
    return true;
}
