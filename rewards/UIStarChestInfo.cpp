#include "rewards/UIStarChestInfo.h"
