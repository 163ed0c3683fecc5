#pragma once
// Registers the timed gift packs' panel ("TimerGift1", PanelTimerGift) with its seven pack pages on the
// strip, in pack order, and the two arrows that move the strip.
class GiftPackLayouts {
public:
    // Safe to call more than once; the scene set-up and tests call it before building panels.
    static void Register();
};
