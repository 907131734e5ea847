#pragma once
// Writes what a renderer shows as a PNG file.
#include <string>

struct SDL_Renderer;

namespace engine::display {

// Reads the renderer's whole output and writes it; false (with the reason logged) on failure.
bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path);

}  // namespace engine::display
