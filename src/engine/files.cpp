/*
 * Reads whole files and replaces them so that a crash leaves the old content or the new. A
 * replacement goes to a draft, is flushed to disk, and takes the real name by a rename. Descriptor
 * closes what the others open, and FolderLock holds a lock for as long as its descriptor stays
 * open.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace engine {
namespace {

bool write_durably(const std::filesystem::path& file, std::string_view content) {
  const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
  if (out.get() < 0) return false;
  while (!content.empty()) {
    const ssize_t written = ::write(out.get(), content.data(), content.size());
    // A signal can interrupt a write before any byte is out; that is a retry, not a failure. A
    // short write drops what was written and loops for the rest.
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(out.get()) == 0;
}

}  // namespace

Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}

Descriptor::~Descriptor() {
  // close() may overwrite errno, and callers read it after the descriptor is gone.
  const int error = errno;
  if (number_ >= 0) ::close(number_);
  errno = error;
}

FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(folder, O_RDONLY | O_DIRECTORY) {
  while (::flock(folder_.get(), LOCK_EX) != 0 && errno == EINTR) {
  }
}

std::optional<std::string> read_file(const std::filesystem::path& file) {
  const Descriptor in(file, O_RDONLY);
  if (in.get() < 0) return std::nullopt;
  std::string content;
  std::array<char, 4096> buffer{};
  // A count of 0 is the end of the file and stops the loop; -1 goes in and is sorted out there.
  while (const ssize_t count = ::read(in.get(), buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) content.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return content;
}

bool replace_file(const std::filesystem::path& file, std::string_view content) {
  // Beside the target, because a rename is atomic only within one file system.
  const std::filesystem::path draft = file.string() + ".new";
  if (!write_durably(draft, content) || std::rename(draft.c_str(), file.c_str()) != 0) return false;
  // The rename itself lives in the folder, so the folder is flushed too.
  return ::fsync(Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).get()) == 0;
}

}  // namespace engine
