#pragma once

#include <string_view>

/// All the figures; or, for a profiler, the busiest board with nothing drawn, or the many levels alone. The two memory
/// parts play the many levels and print, at every 50th, what the heap holds: drawn, and with no renderer at all. The
/// start-up part prints our own work in each frame of a first start and of a start with a save; the popups part opens
/// every sample of the gallery.
enum class FigurePart { All, Board, Levels, Memory, UndrawnMemory, StartUp, Popups };

/// Plays the game through the driver's harness and prints its figures as a table in Markdown; the popups' figures
/// only of the samples whose names begin with `samples`.
int RunFigures(FigurePart part, std::string_view samples = {});

/// For the figures: opens a bare GL window ("bare") or the game ("game"), draws the first frame and prints the
/// milliseconds since `askedAt`, a time of the steady clock.
int PrintFirstFrame(std::string_view what, long long askedAt);
