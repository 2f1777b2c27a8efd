/*
 * Keeps a map of whole numbers in memory and in step with a text file. A set value goes both to
 * the map that answers reads and to a list of unsaved changes; flush rereads the file under a
 * folder lock, lays the unsaved changes over it and replaces it. Nothing reaches the disk before
 * flush is called.
 */
#include "engine/store.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <sstream>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

bool is_key(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c <= '~'; });
}

std::optional<std::pair<std::string, int>> parse_line(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || !is_key(line.substr(0, equals))) return std::nullopt;
  int value = 0;
  const char* const last = line.data() + line.size();
  // The number must fill the rest of the line: "a=3" gives 3, while "a=3x", "a=" and a value too
  // large for int are all refused.
  const auto [end, error] = std::from_chars(line.data() + equals + 1, last, value);
  if (error != std::errc{} || end != last) return std::nullopt;
  return std::pair{std::string(line.substr(0, equals)), value};
}

std::map<std::string, int> parse(const std::string& text, const std::filesystem::path& file) {
  std::map<std::string, int> values;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // getline leaves the '\r' of a CRLF ending, which would make each such line look damaged.
    if (line.ends_with('\r')) line.pop_back();
    if (const auto entry = parse_line(line)) {
      // When a key occurs twice, the later line wins.
      values[entry->first] = entry->second;
    } else if (!line.empty()) {
      log_warning("Skipping the damaged line %d of %s", number, file.c_str());
    }
  }
  return values;
}

std::string as_text(const std::map<std::string, int>& values) {
  std::string text;
  for (const auto& [key, value] : values) text += key + '=' + std::to_string(value) + '\n';
  return text;
}

}  // namespace

Store::Store(std::filesystem::path file) : file_(std::move(file)), values_(read().value_or(Values{})) {}

int Store::get(const std::string& key) const {
  const auto entry = values_.find(key);
  return entry != values_.end() ? entry->second : 0;
}

void Store::set(const std::string& key, int value) { values_[key] = unsaved_[key] = value; }

void Store::flush() {
  const FolderLock lock(file_.parent_path());
  // A file that is there but cannot be read may hold progress, and must not be written over.
  std::optional<Values> merged = read();
  if (!merged) return;
  for (const auto& [key, value] : unsaved_) (*merged)[key] = value;
  if (!replace_file(file_, as_text(*merged))) {
    return log_warning("Cannot write %s: %s", file_.c_str(), std::strerror(errno));
  }
  // Takes in what another copy has written. This waits until the file is replaced, so a failed
  // flush keeps its unsaved values.
  for (const auto& [key, value] : *merged) values_[key] = value;
  unsaved_.clear();
}

std::optional<Store::Values> Store::read() const {
  if (const auto text = read_file(file_)) return parse(*text, file_);
  // A missing file counts as an empty store, not as a failure, so flush goes on to write one.
  if (errno == ENOENT) return Values{};
  log_warning("Cannot read %s: %s", file_.c_str(), std::strerror(errno));
  return std::nullopt;
}

}  // namespace engine
