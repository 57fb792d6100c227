#pragma once

/// Plays the game through the driver's harness and prints its figures as a table in Markdown.
int RunFigures();
