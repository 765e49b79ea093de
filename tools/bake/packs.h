#pragma once

#include <string>
#include <vector>

#include "bake/workshop.h"

namespace bake {

/// The folders of content that become packs.
std::vector<std::string> allPacks(const Folders& folders);

/// Brings BUILD/packs/NAME.pack up to date for each name. Throws `Mistake`.
void bakePacks(const Folders& folders, const std::vector<std::string>& names);

}  // namespace bake
