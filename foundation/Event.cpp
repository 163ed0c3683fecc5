/*
 * Passes this object's shown or hidden state on to the event system in effect at that moment, if
 * there is one.
 */
#include "foundation/Event.h"

engine::UiEvents* Event::System() const {
    return eventSystem ? eventSystem : engine::UiEvents::Current();
}

void Event::OnEnable() {
    if (engine::UiEvents* system = System()) system->SetEnabled(true);
}

void Event::OnDisable() {
    if (engine::UiEvents* system = System()) system->SetEnabled(false);
}
