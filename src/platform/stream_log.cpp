#include "platform/stream_log.h"

namespace twinpath {

// Each line is flushed so that the last words before a crash or a kill are not lost in a buffer.
void StreamLog::Debug(std::string_view message) {
  if (!debugEnabled_) return;
  debugOut_ << "[debug] " << message << '\n' << std::flush;
}

void StreamLog::Error(std::string_view message) { errorOut_ << "[error] " << message << '\n' << std::flush; }

}  // namespace twinpath
