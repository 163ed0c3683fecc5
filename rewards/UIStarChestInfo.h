#pragma once
// The star chest's info popup: its whole content is in its layout; showing it is the base panel's entry.
#include "foundation/UIBasePanel.h"

class UIStarChestInfo : public UIBasePanel {};
