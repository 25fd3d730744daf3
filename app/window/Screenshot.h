#pragma once
// Writes what the bound read framebuffer holds as a PNG: RGB, top row first. Needs a current context.
#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace zelvorn_window {

// False with `error` saying why when the file cannot be written.
bool WriteScreenshot(const std::filesystem::path& file, engine::Vec2 size, std::string& error);

}  // namespace zelvorn_window
