#pragma once
// The scene object that stands for the UI event system: hiding it blocks every UI tap until it is shown
// again (the older star-bonus panel does so while its coin shower runs).
#include "engine/ui/UiEvents.h"
#include "foundation/MonoSingleton.h"

class Event : public MonoSingleton<Event> {
public:
    // The event system switched with this object; null means the running one (UiEvents::Current()).
    engine::UiEvents* eventSystem = nullptr;

    // Showing and hiding the object switches the event system, as showing and hiding an event
    // system's own object would.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::UiEvents* System() const;
};
