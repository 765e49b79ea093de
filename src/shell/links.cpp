/*
 * Looks up a link by its number in the settings and has the application open it.
 */
#include "shell/links.h"

#include <span>

namespace shell {
namespace {

void open(platform::Application& application, std::span<const std::string> links, int number) {
    // Number 1 is index 0. The index is unchecked, so number must lie between 1 and the size of
    // the list.
    const std::string& address = links[static_cast<std::size_t>(number - 1)];
    if (!address.empty()) application.openLink(address);
}

}  // namespace

void openWalkthrough(platform::Services& services, int level) {
    open(services.application, services.settings.walkthroughLinks, level);
}

void openStorePage(platform::Services& services, int game) {
    open(services.application, services.settings.storeLinks, game);
}

}  // namespace shell
