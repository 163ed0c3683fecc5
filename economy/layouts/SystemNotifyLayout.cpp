/*
 * Creates one object with the notify component on it and, below it, a coin picture and a label
 * that start switched off, and hands the component pointers to both.
 */
#include "economy/layouts/SystemNotifyLayout.h"

#include "economy/SystemNotify.h"
#include "engine/ui/Text.h"
#include "foundation/layouts/LayoutKit.h"

SystemNotify* SystemNotifyLayout::Build(engine::Scene& scene, engine::GameObject* parent,
                                        engine::GameObject* goldPos) {
    engine::GameObject* object = scene.CreateObject(SystemNotify::kObjectName, parent);
    auto* notify = object->AddComponent<SystemNotify>();

    // A coin is drawn 20 times its scale-1 size when it flies.
    engine::GameObject* coin =
        LayoutKit::PictureNode(scene, object, "GoldTemplate", "piggy_gold_coin", {2, 2});
    // At that scale the 2 by 2 node covers 40 by 40.
    coin->SetActive(false);
    notify->goldTemplate = coin;

    engine::Text* label =
        LayoutKit::Label(scene, object, "GoldCountText", "+0", 44, {240, 60}, {}, {1, 0.85f, 0.2f, 1});
    label->gameObject()->SetActive(false);
    notify->goldCountText = label->gameObject();

    // Stored as given, null included.
    notify->goldPos = goldPos;
    return notify;
}
