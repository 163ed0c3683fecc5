#pragma once
// Registers the layouts of the store's panels under the names the panel frameworks load them by:
// "Wait" (PanelWait), "GoldShop" (PanelGoldShop) and "ExtraCoins", the extra-coins badge any shop view
// can place.
class StoreLayouts {
public:
    static inline const char* kExtraCoinsLayout = "ExtraCoins";
    // Safe to call more than once; the scene set-up and tests call it before building panels.
    static void Register();
};
