#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Empty when the file cannot be read to its end; errno says why.
std::optional<std::string> read_file(const std::filesystem::path& file);

// Atomic and durable: whenever the process or the machine dies, the file holds the old content or the new.
// Two processes must not replace the same file at once; see FolderLock. On failure errno says why.
bool replace_file(const std::filesystem::path& file, std::string_view content);

// An open file that closes itself.
class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags);
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();

  int get() const { return number_; }

 private:
  int number_;
};

// While it lives, any other process that asks for the same folder's lock waits.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  Descriptor folder_;
};

}  // namespace engine
