#pragma once

#include <functional>
#include <string>

namespace engine {

enum class Severity { debug, warning };

using LogSink = std::function<void(Severity, const std::string& line)>;

// Lines go nowhere until a sink is set.
void set_log_sink(LogSink sink);

[[gnu::format(printf, 1, 2)]] void log_debug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void log_warning(const char* format, ...);

}  // namespace engine
