#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The device and the app that the game runs inside.
class Host {
 public:
  // A method without a parameter ignores the argument.
  using Method = std::function<void(const std::string& argument)>;

  virtual ~Host() = default;

  // Empty when the host has no such static method.
  virtual Method find_method(std::string_view class_name, std::string_view name, std::string_view signature) = 0;

  virtual void init_review_service(const char* configuration) = 0;
  virtual void show_review_prompt(bool force) = 0;

  virtual std::filesystem::path asset_folder() const = 0;
  virtual std::filesystem::path writable_folder() const = 0;

  virtual std::time_t now() const = 0;
  virtual unsigned random_seed() const = 0;
};

}  // namespace engine
