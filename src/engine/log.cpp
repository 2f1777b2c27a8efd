/*
 * Formats printf-style lines and hands them to a single sink shared by the process. Both public
 * functions only wrap their arguments for write_line(), which returns before any formatting when
 * no sink is set.
 */
#include "engine/log.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogSink current_sink;

void write_line(Severity severity, const char* format, va_list arguments) {
  if (!current_sink) return;
  // vsnprintf cuts a longer line to 1023 characters and its closing zero.
  std::array<char, 1024> line{};
  std::vsnprintf(line.data(), line.size(), format, arguments);
  current_sink(severity, line.data());
}

}  // namespace

void set_log_sink(LogSink sink) { current_sink = std::move(sink); }

void log_debug(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  write_line(Severity::debug, format, arguments);
  va_end(arguments);
}

void log_warning(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  write_line(Severity::warning, format, arguments);
  va_end(arguments);
}

}  // namespace engine
