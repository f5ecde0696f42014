#pragma once

namespace toepoke {

/// The resident memory that the process owns and no file backs (`RssAnon`), in mebibytes; -1 where the system
/// does not say.
double AnonymousMebibytes();

}  // namespace toepoke
