#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

// Whole numbers by key, kept in a file of `key=value` lines. A damaged line is skipped with a warning.
class Store {
 public:
  explicit Store(std::filesystem::path file);

  // 0 when the key is absent.
  int get(const std::string& key) const;
  void set(const std::string& key, int value);

  // Lays what has been set over what the file holds now, so that a second copy of the game loses nothing.
  // A failure is logged and leaves the old file whole; the next flush tries again.
  void flush();

 private:
  using Values = std::map<std::string, int>;

  std::optional<Values> read() const;

  std::filesystem::path file_;
  Values values_;
  Values unsaved_;
};

}  // namespace engine
