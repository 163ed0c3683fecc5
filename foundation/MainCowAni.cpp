/*
 * Both animations go on track 0, the looping one queued behind the entrance.
 */
#include "foundation/MainCowAni.h"

void MainCowAni::OnEnable() {
    if (!sg) return;
    sg->SetAnimation(0, "into", false);
    sg->AddAnimation(0, "standby", true, 0);
}
