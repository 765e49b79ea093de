#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "pack/pack.h"
#include "platform/screen.h"
#include "platform/services.h"

/// The device, through SDL. Nothing here shows an SDL type, so the application needs no SDL header.
namespace platform::sdl {

/// The folder that holds the program.
std::filesystem::path programFolder();

/// The game's folder among the user's data, made if need be. Empty if it cannot be.
std::optional<std::filesystem::path> dataFolder();

/// The whole screen, with the stage stretched to fit it exactly, kept awake. The content must outlive it.
std::unique_ptr<Screen> openScreen(const pack::Content& content);

/// Plays Ogg Vorbis. With no sound device it plays nothing.
std::unique_ptr<Sound> openSound(std::string music);

/// Opens http and https addresses only, and never through a shell.
void openInBrowser(const std::string& address);

}  // namespace platform::sdl
