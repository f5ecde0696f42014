#pragma once

namespace toepoke {

/// The resident memory that the process owns and no file backs (`RssAnon`), in mebibytes; -1 where the system
/// does not say.
double AnonymousMebibytes();

/// Starts the resident peak (`VmHWM`) afresh from what is resident now; false where the system does not let
/// it.
bool RestartResidentPeak();
/// The resident peak and what is resident now, in mebibytes; -1 where the system does not say.
double ResidentPeakMebibytes();
double ResidentMebibytes();

}  // namespace toepoke
