/*
 * Shows the animal count against the farm's capacity, first at Start and again whenever
 * OnChangeAnimal is raised, and opens the expand panel.
 */
#include "farm/Capacity.h"

#include <string>

#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"

void Capacity::Awake() {
    // The callback captures this object, so the subscription is held as a member and goes when the
    // component does.
    changed_ = DataManager::OnChangeAnimal.Subscribe([this] { ShowCapacity(); });
}

void Capacity::Start() {
    ShowCapacity();
}

void Capacity::ShowCapacity() {
    if (engine::Text* label = capacityText)
        label->SetText(std::to_string(DataManager::GetAnimalAllCount()) + "/" +
                       std::to_string(DataManager::GetFarmCapacity()));
}

void Capacity::Add() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::ExpandFarm);
}
