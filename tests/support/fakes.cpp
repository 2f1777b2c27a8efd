/*
 * Replaces the engine's surroundings in tests: a throwaway folder, and a log, audio, host and
 * graphics that record calls or make up results instead of acting. Tests read the public lists
 * afterwards. Stage joins them to a real Director with an empty scene, for tests that need no
 * game.
 */
#include "support/fakes.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/files.h"

namespace support {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tavrello-XXXXXX";
  // mkdtemp writes the folder's real name over the Xs, so pattern is the path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& content) const {
  std::ofstream(path_ / name, std::ios::binary) << content;
}

std::string TempFolder::read(const std::string& name) const { return read_file(path_ / name).value_or(""); }

CapturedLog::CapturedLog() {
  set_log_sink([this](Severity severity, const std::string& line) {
    (severity == Severity::debug ? debug : warnings).push_back(line);
  });
}

// The sink points at this object and must not outlive it.
CapturedLog::~CapturedLog() { set_log_sink({}); }

SoundId RecordingAudio::play_effect(const std::string& name) {
  played.push_back(name);
  // Ids start at 1, so id 3 means played[2] and 0 is left to mean no effect.
  return static_cast<SoundId>(played.size());
}

void RecordingAudio::stop_effect(SoundId id) {
  if (id != 0) stopped.push_back(played.at(id - 1));
}

RecordingHost::RecordingHost(std::filesystem::path asset_path, std::filesystem::path writable_path)
    : assets(std::move(asset_path)), writable(std::move(writable_path)) {
  set_date(3, 14);
}

Host::Method RecordingHost::find_method(std::string_view class_name, std::string_view name,
                                        std::string_view signature) {
  if (!has_activity) return {};
  const std::string method = std::string(class_name) + '.' + std::string(name) + std::string(signature);
  // The space stays even when the argument is empty, so an expected call then ends in one.
  return [this, method](const std::string& argument) { calls.push_back(method + ' ' + argument); };
}

void RecordingHost::set_date(int month, int day) {
  std::tm noon{};
  noon.tm_year = 126;
  noon.tm_mon = month - 1;
  noon.tm_mday = day;
  // With tm_isdst at 0, summer time moves the result to 13:00, which is still the same day.
  noon.tm_hour = 12;
  time = std::mktime(&noon);
}

Picture PaperGraphics::load(const std::string& name) {
  ++loads;
  auto texture = std::make_shared<Texture>();
  texture->name = name;
  char by = 0;
  std::istringstream words(name);
  // "64x32 tile" gives 64 by 32; a name that does not start with two such numbers gives null.
  return words >> texture->size.width >> by >> texture->size.height ? texture : nullptr;
}

Stage::Stage() {
  director.replace_scene([this] {
    Scene scene = std::make_unique<Node>();
    root = scene.get();
    return scene;
  });
  director.advance(0s);
}

std::vector<std::string> Stage::drawn() {
  std::vector<std::string> names;
  for (const Quad& quad : director.draw().quads) names.push_back(quad.texture != nullptr ? quad.texture->name : "");
  return names;
}

}  // namespace support
