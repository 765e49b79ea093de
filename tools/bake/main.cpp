#include <malloc.h>

#include <iostream>
#include <string>
#include <vector>

#include "bake/look.h"
#include "bake/packs.h"

int main(int argc, char** argv) {
    // Every filter step allocates and frees a canvas. Kept on the heap, they are not paged in afresh each
    // time.
    // NOLINTBEGIN(concurrency-mt-unsafe): there is one thread yet.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    // NOLINTEND(concurrency-mt-unsafe)

    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bake::Folders folders{GRAVELUNE_CONTENT_DIR, GRAVELUNE_BUILD_DIR};
    try {
        if (arguments.size() >= 3 && arguments[0] == "look") {
            bake::look(folders, arguments[1], {arguments.begin() + 2, arguments.end()});
        } else {
            bake::bakePacks(folders, arguments.empty() ? bake::allPacks(folders) : arguments);
        }
    } catch (const std::exception& mistake) {
        std::cerr << mistake.what() << '\n';
        return 1;
    }
    return 0;
}
