/*
 * Compares the text each frame with the caption of the clip on track 0 and rewrites it only when
 * they differ.
 */
#include "board/UI_ClipLabel.h"

#include <cctype>

std::string UI_ClipLabel::Caption(const std::string& clipName) {
    if (clipName.empty()) return {};
    std::string caption = clipName;
    // toupper takes an unsigned char's value; a negative char would be undefined.
    caption[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
    return caption + "!";
}

void UI_ClipLabel::Update() {
    const engine::SkeletonAnimation* character = clip.Get();
    engine::Text* text = label.Get();
    if (!character || !text) return;
    const std::string name = character->CurrentAnimationName(0);
    std::string shown = name == restingClip ? std::string() : Caption(name);
    if (text->text() != shown) text->SetText(std::move(shown));
}
