#include "levels/levels.h"

#ifdef LEVEL1
#include "levels/level1/level1.h"
#endif
#ifdef LEVEL2
#include "levels/level2/level2.h"
#endif
#ifdef LEVEL3
#include "levels/level3/level3.h"
#endif
#ifdef LEVEL4
#include "levels/level4/level4.h"
#endif
#ifdef LEVEL5
#include "levels/level5/level5.h"
#endif
#ifdef LEVEL6
#include "levels/level6/level6.h"
#endif

namespace levels {

shell::LevelClasses classes() {
    return {
#ifdef LEVEL1
        {"level1", rooms::template_a::levelClass(level1::design)},
#endif
#ifdef LEVEL2
        {"level2", rooms::template_a::levelClass(level2::design)},
#endif
#ifdef LEVEL3
        {"level3", rooms::template_b::levelClass(level3::design)},
#endif
#ifdef LEVEL4
        {"level4", rooms::template_b::levelClass(level4::design)},
#endif
#ifdef LEVEL5
        {"level5", rooms::template_b::levelClass(level5::design)},
#endif
#ifdef LEVEL6
        {"level6", rooms::template_b::levelClass(level6::design)},
#endif
    };
}

}  // namespace levels
