/*
 * Gathers the routes of all six levels into one list, in level order, built anew at each call.
 */
#pragma once

#include "levels/level1/route.h"
#include "levels/level2/route.h"
#include "levels/level3/route.h"
#include "levels/level4/route.h"
#include "levels/level5/route.h"
#include "levels/level6/route.h"

inline std::vector<support::Route> allRoutes() {
    return {level1::route(), level2::route(), level3::route(),
            level4::route(), level5::route(), level6::route()};
}
