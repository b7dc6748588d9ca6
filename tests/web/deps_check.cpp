// Links every web library the game uses and exercises each once in the browser: a settling
// picture drawn from SVG, Japanese text, an Ogg decoded, a SQLite round trip, zstd, XML and
// JSON. Prints "deps check ok" when all pass, "deps check FAILED: ..." at the first fault.
// Built and run by `tools/web.sh check`.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <sqlite3.h>
#include <tinyxml2.h>
#include <zstd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Two checks share this picture: tinyxml2 must read its width attribute as 40, and the rasterised
// surface must be 40 pixels wide. Change the width and both comparisons must follow.
const char kSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
    "<circle cx='20' cy='20' r='18' fill='#2a7'/></svg>";

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
// Filled by check_media and drawn by each frame, so the checks have to finish before the main loop
// starts.
SDL_Texture* picture = nullptr;
SDL_Texture* text = nullptr;
int frames = 0;

// SDL_GetError speaks for SDL and its companion libraries; for SQLite, zstd, XML, JSON or CLI11
// failures, `what` is the part to read.
[[noreturn]] void fail(const std::string& what) {
  std::printf("deps check FAILED: %s: %s\n", what.c_str(), SDL_GetError());
  emscripten_force_exit(1);
  // Keeps the [[noreturn]] promise should the call above come back.
  std::abort();
}

void check_sqlite() {
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK) fail("sqlite3_open");
  char* err = nullptr;
  if (sqlite3_exec(db, "create table t(k text); insert into t values('shell');", nullptr,
                   nullptr, &err) != SQLITE_OK)
    fail(std::string("sqlite3_exec: ") + (err ? err : "?"));
  sqlite3_stmt* stmt = nullptr;
  // The result needs no test of its own: a failed prepare leaves stmt null, and stepping null
  // gives an error code instead of SQLITE_ROW.
  sqlite3_prepare_v2(db, "select k from t", -1, &stmt, nullptr);
  // The column is read only once a row is known to exist.
  if (sqlite3_step(stmt) != SQLITE_ROW ||
      std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) != "shell")
    fail("sqlite3 read back");
  // The statement goes first, because sqlite3_close refuses a connection that still has one open.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

void check_data_libs() {
  const std::string plain(1000, 'x');
  // The worst-case size, so compression cannot fail for lack of room.
  std::vector<char> packed(ZSTD_compressBound(plain.size()));
  const size_t n = ZSTD_compress(packed.data(), packed.size(), plain.data(), plain.size(), 3);
  std::string back(plain.size(), '\0');
  // zstd returns errors as size_t values, so n is tested before it serves as a length.
  if (ZSTD_isError(n) || ZSTD_decompress(back.data(), back.size(), packed.data(), n) !=
                             plain.size() || back != plain)
    fail("zstd round trip");

  tinyxml2::XMLDocument doc;
  if (doc.Parse(kSvg) != tinyxml2::XML_SUCCESS ||
      doc.RootElement()->IntAttribute("width") != 40)
    fail("tinyxml2");

  if (nlohmann::json::parse(R"({"room":2})").at("room") != 2) fail("nlohmann_json");

  CLI::App app{"deps check"};
  std::string script;
  app.add_option("--script", script);
  const char* argv[] = {"check", "--script", "a.star"};
  app.parse(3, const_cast<char**>(argv));
  if (script != "a.star") fail("CLI11");
}

void check_media() {
  // The minus one leaves out the string's terminating zero.
  SDL_RWops* svg = SDL_RWFromConstMem(kSvg, sizeof kSvg - 1);
  SDL_Surface* surface = IMG_LoadSVG_RW(svg);
  SDL_RWclose(svg);
  if (!surface || surface->w != 40) fail("IMG_LoadSVG_RW");
  picture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);

  if (TTF_Init() != 0) fail("TTF_Init");
  TTF_Font* font = TTF_OpenFont("/font.ttf", 32);
  if (!font) fail("TTF_OpenFont");
  SDL_Surface* line =
      TTF_RenderUTF8_Blended(font, "\xe6\x98\x9f\xe3\x81\xae\xe5\xb3\xb6", {20, 20, 20, 255});
  if (!line || line->w < 64) fail("TTF_RenderUTF8_Blended (Japanese)");
  text = SDL_CreateTextureFromSurface(renderer, line);
  SDL_FreeSurface(line);
  TTF_CloseFont(font);

  // Mix_Init returns a mask of the decoders that are ready, hence the test of the Ogg bit alone.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) fail("Mix_Init(MIX_INIT_OGG)");
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) fail("Mix_OpenAudio");
  Mix_Music* music = Mix_LoadMUS("/sound.ogg");
  if (!music) fail("Mix_LoadMUS (Ogg)");
  if (Mix_MusicDuration(music) <= 0) fail("Mix_MusicDuration");
  Mix_FreeMusic(music);
}

void frame() {
  SDL_Event e;
  // Drains the queue; no event affects the check.
  while (SDL_PollEvent(&e)) {
  }
  SDL_SetRenderDrawColor(renderer, 240, 230, 200, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect at{10, 10, 40, 40};
  SDL_RenderCopy(renderer, picture, nullptr, &at);
  int w = 0, h = 0;
  SDL_QueryTexture(text, nullptr, nullptr, &w, &h);
  const SDL_Rect line{10, 60, w, h};
  SDL_RenderCopy(renderer, text, nullptr, &line);
  SDL_RenderPresent(renderer);
  // Success is reported only after the tenth present, so the drawing path has run repeatedly by
  // then.
  if (++frames == 10) {
    std::printf("deps check ok: %s, SQLite %s, %d frames\n", SDL_GetCurrentVideoDriver(),
                sqlite3_libversion(), frames);
    emscripten_cancel_main_loop();
    emscripten_force_exit(0);
  }
}

}  // namespace

// The renderer must exist before check_media, which creates its textures on it.
int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER) != 0) fail("SDL_Init");
  window = SDL_CreateWindow("deps check", 0, 0, 390, 844, 0);
  renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) fail("SDL_CreateRenderer (WebGL)");
  check_sqlite();
  check_data_libs();
  check_media();
  // Zero paces frames by the browser's requestAnimationFrame; the final 1 keeps control from
  // returning to main.
  emscripten_set_main_loop(frame, 0, 1);
}
