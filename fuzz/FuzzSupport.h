#pragma once
// Shared by the fuzz targets: scratch files, inputs as assets, and property checks that stop the
// run like a crash does.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The input as text (bytes kept as they are).
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// This process's own scratch folder (on tmpfs when the machine has one), emptied at start.
const std::filesystem::path& ScratchDir();

// Makes text the file <path><extension> under a scratch asset root and points Resources at that
// root, so the next load reads it (no cached copy survives).
void PutAsset(std::string_view path, std::string_view extension, std::string_view text);

// A broken property: prints what and detail, then aborts so libFuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});

inline void Check(bool holds, std::string_view what, std::string_view detail = {}) {
    if (!holds) Fail(what, detail);
}

}  // namespace fuzz
