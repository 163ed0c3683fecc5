#pragma once
// A guide pointer of which only one shows at a time, across every such pointer of the run: a pointer
// asked to show while another is showing stays hidden.
#include "engine/scene/Component.h"

class OnlyOneGuide : public engine::CloneableComponent<OnlyOneGuide> {
public:
    // How many pointers are showing; lives for the run.
    static inline int count = 0;

    // Shows this pointer unless another one is showing.
    void Show();
    // Hides this pointer if it is showing, and frees the turn for the others.
    void Hide();

    void OnDestroy() override;
    void OnCloned(engine::CloneContext& context) override;

private:
    // This pointer raised the count and has not been hidden since.
    bool counted = false;
};
