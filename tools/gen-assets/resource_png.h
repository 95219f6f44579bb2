// Writes 0xAARRGGBB pixels as a PNG picture with an alpha channel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// False with a message on stderr when the file cannot be written.
bool WriteArgbPng(const std::string& path, int width, int height,
                  const std::vector<std::uint32_t>& pixels);
