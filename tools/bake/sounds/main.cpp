// fizzora-synth: turns one sound recipe into a WAV file.

#include <fmt/format.h>

#include <exception>

#include "Mastering.h"
#include "Recipe.h"

// Loads the shared folder, reads one recipe file and writes the finished sound as a WAV, returning
// 2 for a wrong argument count, 1 for a failure reported with the recipe's name, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "Usage: fizzora-synth SHARED_FOLDER RECIPE WAV\n");
        return 2;
    }
    try {
        synth::Recipe recipe(argv[1]);
        recipe.Read(argv[2]);
        synth::WriteWave(std::move(recipe).Finish(), argv[3]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {} (while baking {})\n", error.what(), argv[2]);
        return 1;
    }
}
