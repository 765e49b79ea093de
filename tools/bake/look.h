#pragma once

#include <string>
#include <vector>

#include "bake/workshop.h"

namespace bake {

/// Draws views and definitions into BUILD/look/ and prints the files' names. content/README.md has the shots.
void look(const Folders& folders, const std::string& pack, const std::vector<std::string>& shots);

}  // namespace bake
