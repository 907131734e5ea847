#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/Files.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAssetFolder = "assets";
constexpr std::string_view kDataFolder = "data";
constexpr const char* kTmpfs = "/dev/shm";

}  // namespace

const fs::path& ScratchDir() {
    static const fs::path dir = [] {
        std::error_code ec;
        // Store writes sync every commit; on tmpfs that costs nothing.
        fs::path base = fs::is_directory(kTmpfs, ec) ? fs::path(kTmpfs) : fs::temp_directory_path(ec);
        fs::path made = base / ("slotgame-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(made, ec);
        fs::create_directories(made, ec);
        // Gone at a normal exit; scripts/fuzz.sh removes what a finding (abort) leaves.
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(ScratchDir(), ignored);
        });
        return made;
    }();
    return dir;
}

void PutAsset(std::string_view path, std::string_view extension, std::string_view text) {
    const fs::path root = ScratchDir() / kAssetFolder;
    fs::path file = root / (std::string(path) + std::string(extension));
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) Fail("cannot write the scratch asset", file.string());
    engine::Resources::SetRoot(root);
}

void Fail(std::string_view what, std::string_view detail) {
    std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!detail.empty()) std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace fuzz

// Before the first input: whatever a target's code saves goes to the scratch folder, never to the
// player's data folder, and preferences live in memory unless a target opens a store itself.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Files::SetDataFolderOverride((fuzz::ScratchDir() / fuzz::kDataFolder).string());
    engine::Prefs::UseInMemory();
    return 0;
}
