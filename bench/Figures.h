#pragma once

/// All the figures; or, for a profiler, the busiest board with nothing drawn, or the many levels alone. The two memory
/// parts play the many levels and print, at every 50th, what the heap holds: drawn, and with no renderer at all. The
/// start-up part prints our own work in each frame of a first start and of a start with a save.
enum class FigurePart { All, Board, Levels, Memory, UndrawnMemory, StartUp };

/// Plays the game through the driver's harness and prints its figures as a table in Markdown.
int RunFigures(FigurePart part);
