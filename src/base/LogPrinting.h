// How the log prints, beyond its level: for the desktop game, whose terminal is for what must be acted on.
#pragma once

namespace base {

/// Off, warnings still reach the listeners but are printed only while every line is (SetPrintedLogLevel(Info)):
/// a tester's full log prints them, the usual filter of warnings and errors prints only the errors. On by default.
void SetWarningsPrinted(bool isPrinted);

}  // namespace base
