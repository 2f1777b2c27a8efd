// The game in a real window, beside a bare SDL loop in the same window. docs/performance.md has the method.

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <fstream>

#include "app/game_app.h"
#include "app/scenes.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_graphics.h"
#include "platform/window.h"
#include "support/walkthrough.h"

namespace {

using namespace support;
using platform::Owned;

// Points at main's window only while the benchmarks run. The code below dereferences it unchecked,
// so none of it may be called outside that span.
platform::Window* window = nullptr;

// A figure of /proc/self/status: VmRSS is the resident memory now, VmHWM its peak.
double mebibytes(const std::string& figure) {
  std::ifstream status("/proc/self/status");
  std::string word;
  // Without a matching label the loop runs to the end of the file, the next read fails and the
  // result stays 0.
  while (status >> word && word != figure + ':') {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

// The real game with the window's graphics.
struct Screen {
  // Hands out the address of its own member, so a Screen must be declared before the game that
  // uses it and so outlive it.
  Setup setup() { return {.graphics = &graphics}; }

  void show_frame() {
    graphics.render(director().draw());
    SDL_RenderPresent(&window->renderer());
  }

  platform::SdlGraphics graphics{window->renderer(), ASSET_FOLDER, 1};
};

void Floor(benchmark::State& state) {
  SDL_Renderer* renderer = &window->renderer();
  // SDL reads this hint when a texture is created, so it has to be set before the two loads.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const Owned<SDL_Texture> background(IMG_LoadTexture(renderer, ASSET_FOLDER "/common_iphoneBg.png"));
  const Owned<SDL_Texture> sprite(IMG_LoadTexture(renderer, ASSET_FOLDER "/img_btn_Play.png"));
  SDL_SetTextureBlendMode(background.get(), SDL_BLENDMODE_NONE);
  while (state.KeepRunning()) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background.get(), nullptr, nullptr);
    for (int i = 0; i < 30; ++i) {
      // Eight to a row: i = 10 is column 2 of row 1, at x 330 and y 200. The last column ends at
      // 1255 and the last row at 710, so every copy lies whole inside the 1280 by 768 window.
      const SDL_Rect place{20 + i % 8 * 155, 20 + i / 8 * 180, 150, 150};
      SDL_RenderCopy(renderer, sprite.get(), nullptr, &place);
    }
    SDL_RenderPresent(renderer);
  }
  state.counters["peak_MiB"] = mebibytes("VmHWM");
}

void play_level(Game& game, Screen& screen, int level) {
  for (const Move& move : walkthrough(level)) {
    move.play(game);
    screen.show_frame();
  }
  // The closing wait and frame let what follows the last move be drawn too.
  game.wait(4s);
  screen.show_frame();
}

// The driver records sounds instead of playing them, so the mixer is made to decode them all here.
std::unique_ptr<Audio> mixer_with_every_sound() {
  auto audio = platform::open_audio(ASSET_FOLDER);
  for (const auto& file : std::filesystem::directory_iterator(ASSET_FOLDER)) {
    const std::string name = file.path().filename();
    // The music is left out because it goes through play_music below, not through the effects.
    if (name.ends_with(".mp3") && name != "Bg_music.mp3") audio->play_effect(name);
  }
  audio->play_music("Bg_music.mp3");
  return audio;
}

void CampaignMemory(benchmark::State& state) {
  // Kept until the function returns, so that the sounds the mixer holds count towards the peak
  // read at the end.
  const auto audio = mixer_with_every_sound();
  Screen screen;
  while (state.KeepRunning()) {
    Game game(screen.setup());
    game.go_to_level(1);
    for (int level = 1; level <= 12; ++level) {
      play_level(game, screen, level);
      game.tap(kNextButton);
      game.wait(2.1s);
    }
    // A walkthrough that stalls would give a peak for less than the whole campaign, so the result
    // is marked as an error.
    if (!game.has_stored(12)) state.SkipWithError("the campaign was not finished");
  }
  state.counters["peak_MiB"] = mebibytes("VmHWM");
}

void ReplayMemory(benchmark::State& state) {
  constexpr int kLevel = 5;
  constexpr Vec2 kReplayButton{515, 186};
  Screen screen;
  // One game serves all replays, so that memory kept from one replay to the next adds up and
  // shows.
  LevelGame game(kLevel, screen.setup());
  for (int replay = 0; state.KeepRunning(); ++replay) {
    play_level(game, screen, kLevel);
    game.tap(kReplayButton);
    game.wait(2.1s);
    // These two records grow with every replay and would otherwise be counted as growth of the
    // game.
    game.log.debug.clear();
    game.audio.played.clear();
    // Replay 0 still warms up, so the base is replay 1. Each later one overwrites last_MiB, and
    // with 52 iterations it ends on replay 51, fifty replays after the base.
    state.counters[replay == 1 ? "second_MiB" : "last_MiB"] = mebibytes("VmRSS");
  }
}

void open_view(LevelGame& game) {
  game.play_until("magnify");
  game.play_next();
}

void ViewFrame(benchmark::State& state) {
  Screen screen;
  LevelGame game(static_cast<int>(state.range()), screen.setup());
  open_view(game);
  // Drawn before the timed loop, so that the one-off costs of a first frame stay out of the
  // measurement.
  screen.show_frame();
  while (state.KeepRunning()) {
    // A sixtieth of a second is shorter than the director's longest tick, so each iteration runs
    // exactly one tick.
    director().advance(1.0s / 60);
    screen.show_frame();
  }
}

void ViewUpdateAndDrawList(benchmark::State& state) {
  LevelGame game(static_cast<int>(state.range()));
  open_view(game);
  while (state.KeepRunning()) {
    director().advance(1.0s / 60);
    // The list is built but never rendered, which leaves the cost of the graphics out.
    benchmark::DoNotOptimize(director().draw().quads.data());
  }
}

// Up to and with the scene's first frame. -1 is the home screen, 0 the level selection, the others are levels.
void BuildScene(benchmark::State& state) {
  const auto number = static_cast<int>(state.range());
  Screen screen;
  // Keeps a director alive for the loop, which replaces scenes directly and not through the game.
  const Game game(screen.setup());
  while (state.KeepRunning()) {
    if (number > 0) tavrello::start_level(number, {});
    if (number <= 0) director().replace_scene(number == 0 ? tavrello::level_selection_scene : tavrello::home_scene);
    // Advancing by zero still runs one tick, and a scene change without a duration is completed in
    // it.
    director().advance(0s);
    screen.show_frame();

    state.PauseTiming();
    // An empty scene takes over while the clock is stopped, so tearing down the old scene is not
    // timed and each build starts from the same state.
    director().replace_scene([] { return std::make_unique<Node>(); });
    director().advance(0s);
    state.ResumeTiming();
  }
}

// Wall-clock time also counts waiting, such as that inside presenting a frame, which CPU time
// would miss.
void in_real_milliseconds(benchmark::internal::Benchmark* run) { run->UseRealTime()->Unit(benchmark::kMillisecond); }

void for_each_view(benchmark::internal::Benchmark* run) { in_real_milliseconds(run->Arg(1)->DenseRange(3, 9)); }

// The peak only ever rises, so the floor comes first and the campaign next.
BENCHMARK(Floor)->Apply(in_real_milliseconds)->MinTime(2);
BENCHMARK(CampaignMemory)->Apply(in_real_milliseconds)->Iterations(1);
BENCHMARK(ReplayMemory)->Apply(in_real_milliseconds)->Iterations(52);
BENCHMARK(ViewFrame)->Apply(for_each_view)->MinTime(2);
BENCHMARK(ViewUpdateAndDrawList)->Apply(for_each_view);
BENCHMARK(BuildScene)->Apply(in_real_milliseconds)->DenseRange(-1, 12)->Iterations(10);

}  // namespace

int main(int count, char** arguments) {
  benchmark::Initialize(&count, arguments);
  // The renderer reads this hint when it is created, so it comes before the window. With vsync on,
  // frame times would be rounded up to the display's refresh.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  platform::Window opened("benchmarks", {1280, 768}, tavrello::GameApp().onSurfaceAttributes());
  if (!opened.is_open()) {
    SDL_Log("Cannot open a window: %s", opened.failure().c_str());
    return EXIT_FAILURE;
  }
  SDL_RendererInfo renderer{};
  SDL_GetRendererInfo(&opened.renderer(), &renderer);
  // Puts the renderer's name in the report, since figures from different renderers cannot be
  // compared.
  benchmark::AddCustomContext("renderer", renderer.name);
  window = &opened;
  benchmark::RunSpecifiedBenchmarks();
  window = nullptr;
}
