#pragma once
// The offer panels and widgets on the store's scene: their layouts registered, and small helpers to
// build a widget on the canvas, to read a shown object and to deliver a paid item as the Android side
// would.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "economy/StoreItem.h"
#include "economy/layouts/GiftPackLayouts.h"
#include "economy/layouts/OfferLayouts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "tests/economy/StoreFixture.h"

namespace economytest {

class OffersFixture : public StoreFixture {
protected:
    OffersFixture() {
        OfferLayouts::Register();
        GiftPackLayouts::Register();
    }

    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& ref) {
        const T* p = ref.Get();
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return Shown(p);
        else
            return p && Shown(p->gameObject());
    }

    // The store reports the item paid: the delivery every purchase ends in.
    static void Deliver(int item) { StoreItem::Deliver(std::to_string(item)); }
};

}  // namespace economytest
