#pragma once

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/log.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Vec2 v) { return out << '(' << v.x << ", " << v.y << ')'; }

}  // namespace engine

namespace support {

using namespace engine;
using namespace std::chrono_literals;

// A new empty folder that goes with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& content) const;
  std::string read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Collects the engine's log while it lives.
struct CapturedLog {
  CapturedLog();
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;
  ~CapturedLog();

  std::vector<std::string> debug;
  std::vector<std::string> warnings;
};

struct RecordingAudio final : Audio {
  SoundId play_effect(const std::string& name) override;
  void stop_effect(SoundId id) override;
  void play_music(const std::string& name) override { music = name; }
  void set_music_volume(float level) override { volume = level; }

  std::vector<std::string> played;
  std::vector<std::string> stopped;
  std::string music;
  float volume = 1;
};

struct RecordingHost final : Host {
  RecordingHost(std::filesystem::path asset_path, std::filesystem::path writable_path);

  Method find_method(std::string_view class_name, std::string_view name, std::string_view signature) override;
  void init_review_service(const char* /*configuration*/) override { calls.emplace_back("init review"); }
  void show_review_prompt(bool /*force*/) override { calls.emplace_back("show review"); }
  std::filesystem::path asset_folder() const override { return assets; }
  std::filesystem::path writable_folder() const override { return writable; }
  std::time_t now() const override { return time; }
  unsigned random_seed() const override { return 1; }

  void set_date(int month, int day);

  std::filesystem::path assets;
  std::filesystem::path writable;
  std::vector<std::string> calls;
  std::time_t time = 0;
  bool has_activity = true;
};

// Makes up a picture for any name of the form "WIDTHxHEIGHT...", and draws nothing.
struct PaperGraphics final : Graphics {
  Picture load(const std::string& name) override;
  const Texture* flatten(const DrawList& /*list*/) override { return &flattened; }
  bool save_png(const DrawList& /*list*/, const std::filesystem::path& /*file*/) override { return false; }

  Texture flattened;
  int loads = 0;
};

// A director on the fakes above, running an empty 1000 x 1000 scene.
struct Stage {
  Stage();

  // The names of the pictures drawn, back to front.
  std::vector<std::string> drawn();

  TempFolder folder;
  CapturedLog log;
  PaperGraphics graphics;
  RecordingAudio audio;
  RecordingHost host{folder.path(), folder.path()};
  Director director{graphics, audio, host, {1000, 1000}};
  Node* root = nullptr;
};

}  // namespace support
