/*
 * Passes the game's requests to the host, by a method looked up by name and signature or by the
 * host's own review calls.
 */
#include "bridge/host_calls.h"

#include "engine/director.h"

namespace tavrello::bridge {
namespace {

void call_activity(std::string_view name, std::string_view signature, const std::string& argument = {}) {
  const auto method = engine::director().host().find_method("com/vxq/tavrellobench/AppActivity", name, signature);
  if (method) method(argument);
}

}  // namespace

void open_more_apps() { call_activity("OpenUrl", "()V"); }

void share_picture(const std::string& file_name) {
  // The name goes out with a leading slash: a.png becomes /a.png.
  call_activity("callShare", "(Ljava/lang/String;)V", "/" + file_name);
}

void ask_for_review() {
  engine::Host& host = engine::director().host();
  host.init_review_service(nullptr);
  host.show_review_prompt(true);
}

}  // namespace tavrello::bridge
