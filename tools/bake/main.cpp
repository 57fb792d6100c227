// fizzora-bake SOURCES OUTPUT: turns the art, fonts and JSON under assets/ into what the game reads.
#include <cstdlib>
#include <iostream>

#include "art/Bake.h"

namespace {

// An `XDG_CACHE_HOME` that is set but empty counts as unset, so the choice falls to `HOME`. With
// neither set, the path is empty and goes to `Bake` as it is.
std::filesystem::path CacheFolder() {
    if (const char* cacheHome = std::getenv("XDG_CACHE_HOME"); cacheHome && *cacheHome) {
        return std::filesystem::path(cacheHome) / "fizzora/bake";
    }
    const char* home = std::getenv("HOME");
    return home ? std::filesystem::path(home) / ".cache/fizzora/bake" : "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: fizzora-bake SOURCES OUTPUT\n";
        return EXIT_FAILURE;
    }
    try {
        const auto complaints = bake::Bake({argv[1], argv[2], CacheFolder()});
        for (const std::string& complaint : complaints) std::cerr << complaint << '\n';
        // Complaints do not cut the run short as an exception does, but a single one still makes
        // the exit status a failure.
        return complaints.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
