/*
 * Answers the game's calls to its phone activity on a desktop. find_method matches class, name and
 * signature and returns a callable, which ends in open(), where a web address or a local file goes
 * to the opener and a failure is logged. The review calls only write a debug line.
 */
#include "platform/desktop_host.h"

#include <random>
#include <utility>

#include "engine/log.h"

namespace platform {

DesktopHost::DesktopHost(Settings settings, Opener opener)
    : settings_(std::move(settings)), opener_(std::move(opener)) {}

engine::Host::Method DesktopHost::find_method(std::string_view class_name, std::string_view name,
                                              std::string_view signature) {
  // All three strings must match exactly; anything else gets an empty Method.
  if (class_name != "com/vxq/tavrellobench/AppActivity") return {};
  if (name == "OpenUrl" && signature == "()V") {
    // The callable holds this, so it must not be used after the host is gone.
    return [this](const std::string& /*argument*/) { open_more_apps(); };
  }
  if (name == "callShare" && signature == "(Ljava/lang/String;)V") {
    return [this](const std::string& file_name) { share(file_name); };
  }
  return {};
}

void DesktopHost::init_review_service(const char* /*configuration*/) {
  engine::log_debug("Review service: initialise (a desktop has none)");
}

void DesktopHost::show_review_prompt(bool /*force*/) {
  engine::log_debug("Review service: show the prompt (a desktop has none)");
}

unsigned DesktopHost::random_seed() const { return std::random_device{}(); }

void DesktopHost::open_more_apps() const {
  const std::string& address = settings_.more_apps_address;
  open(address.empty() ? (settings_.asset_folder / "more_apps.html").string() : address);
}

// The name comes with a leading slash, and counts from the writable folder.
void DesktopHost::share(const std::string& file_name) const {
  // "/Tavrello_share.png" becomes "Tavrello_share.png". A name such as "a/b.png" differs from its
  // own filename and is refused, while ".." equals its filename and so needs a test of its own.
  const std::filesystem::path name = std::filesystem::path(file_name).relative_path();
  if (name.empty() || name != name.filename() || name == "..") {
    return engine::log_warning("Not sharing \"%s\": it is no file of the writable folder", file_name.c_str());
  }
  open((settings_.writable_folder / name).string());
}

void DesktopHost::open(const std::string& target) const {
  if (!opener_(target)) engine::log_warning("Cannot open %s", target.c_str());
}

}  // namespace platform
