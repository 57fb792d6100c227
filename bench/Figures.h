#pragma once

/// All the figures; or, for a profiler, the busiest board with nothing drawn, or the many levels alone.
enum class FigurePart { All, Board, Levels };

/// Plays the game through the driver's harness and prints its figures as a table in Markdown.
int RunFigures(FigurePart part);
