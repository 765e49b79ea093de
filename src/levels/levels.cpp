/*
 * Ties each level's name to a class built from that level's design. Levels 1 and 2 use template_a
 * and levels 3 to 6 use template_b, so a design must suit the template it is passed to.
 */
#include "levels/levels.h"

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "levels/level4/level4.h"
#include "levels/level5/level5.h"
#include "levels/level6/level6.h"

namespace levels {

shell::LevelClasses classes() {
    return {
        {"level1", rooms::template_a::levelClass(level1::design)},
        {"level2", rooms::template_a::levelClass(level2::design)},
        {"level3", rooms::template_b::levelClass(level3::design)},
        {"level4", rooms::template_b::levelClass(level4::design)},
        {"level5", rooms::template_b::levelClass(level5::design)},
        {"level6", rooms::template_b::levelClass(level6::design)},
    };
}

}  // namespace levels
