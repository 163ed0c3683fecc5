#pragma once
// The power-ups panel of the second framework; what it shows (the daily booster wheel's entry) comes
// from its layout, so it only opens and closes.
#include "foundation/UIBasePanel.h"

class UIPowerUps : public UIBasePanel {};
