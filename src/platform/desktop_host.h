#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/host.h"

namespace platform {

// Stands in for the phone's activity and review service.
class DesktopHost final : public engine::Host {
 public:
  struct Settings {
    std::filesystem::path asset_folder;
    std::filesystem::path writable_folder;
    std::string more_apps_address;  // empty for the page that ships with the game
  };
  // Hands an address or a file to the desktop; false when that fails.
  using Opener = std::function<bool(const std::string& target)>;

  DesktopHost(Settings settings, Opener opener);

  Method find_method(std::string_view class_name, std::string_view name, std::string_view signature) override;
  void init_review_service(const char* configuration) override;
  void show_review_prompt(bool force) override;
  std::filesystem::path asset_folder() const override { return settings_.asset_folder; }
  std::filesystem::path writable_folder() const override { return settings_.writable_folder; }
  std::time_t now() const override { return std::time(nullptr); }
  unsigned random_seed() const override;

 private:
  void open_more_apps() const;
  void share(const std::string& file_name) const;
  void open(const std::string& target) const;

  Settings settings_;
  Opener opener_;
};

}  // namespace platform
