#pragma once

#include <string>

namespace tavrello::bridge {

// Each of these two does nothing when the host activity lacks its method.
void open_more_apps();
// `file_name` is that of a file in the writable folder.
void share_picture(const std::string& file_name);

void ask_for_review();

}  // namespace tavrello::bridge
