#pragma once

/// All the figures; or, with no drawing and so for a profiler, the busiest board, or the many levels.
enum class FigurePart { All, Board, Levels };

/// Plays the game through the driver's harness and prints its figures as a table in Markdown.
int RunFigures(FigurePart part);
