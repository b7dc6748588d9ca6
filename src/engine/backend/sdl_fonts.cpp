/*
 * Looks up the font files on a background task and opens them on demand. FindFonts lists the
 * installed faces once, picks a regular and a bold file from one family, and borrows a bold from
 * another family if needed. The FontLibrary constructor starts that lookup, Files collects its
 * answer the first time it is wanted, and Get opens or resizes one of two kept faces, so a
 * returned font changes size with the next Get for the same weight.
 */
#include "engine/backend/sdl_fonts.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/log.h"

namespace star::sdl {

// The browser has no fontconfig: its FindFonts (web_fonts.cpp) names the font the page ships.
#ifndef __EMSCRIPTEN__
namespace {

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
// Destroying a set also drops its reference on each pattern in it, which is why ListFaces takes
// its own.
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// The value belongs to the pattern, so it is copied out. Empty when the property is missing.
std::string StringOf(FcPattern* p, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(p, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

int IntOf(FcPattern* p, const char* object, int fallback) {
    int value = fallback;
    if (FcPatternGetInteger(p, object, 0, &value) != FcResultMatch) return fallback;
    return value;
}

// The language set stays the pattern's own and is not freed here. Only an exact match counts; a
// face without language data is taken as not covering Japanese.
bool CoversJapanese(FcPattern* p) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(p, FC_LANG, 0, &langs) != FcResultMatch || !langs) return false;
    return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
}

// Every installed face of the configuration with file, family, weight, slant and languages.
std::vector<PatternPtr> ListFaces(FcConfig* config) {
    // A pattern without properties matches every font, so the list is not filtered here.
    PatternPtr all(FcPatternCreate());
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(
        FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_LANG, FC_STYLE, nullptr));
    std::unique_ptr<FcFontSet, FontSetDeleter> set(FcFontList(config, all.get(), objects.get()));
    std::vector<PatternPtr> faces;
    if (!set) return faces;
    for (int i = 0; i < set->nfont; ++i) {
        // The set gives up its patterns when it goes at the end of this function; the extra
        // reference hands each one over to `faces`.
        FcPatternReference(set->fonts[i]);
        faces.emplace_back(set->fonts[i]);
    }
    return faces;
}

// A face can list several family names, such as one per language, so each is compared until the
// index runs out.
bool HasFamily(FcPattern* p, const std::string& family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (value && family == reinterpret_cast<const char*>(value)) return true;
    return false;
}

}  // namespace

std::optional<FontFiles> FindFonts() {
    // A private configuration, destroyed afterwards, so nothing of fontconfig outlives the call.
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config) return std::nullopt;
    // Declared after `config`, so the faces are released before the configuration is destroyed.
    const auto faces = ListFaces(config.get());
    auto upright = [](FcPattern* p) {
        // A face that states no slant counts as upright.
        return IntOf(p, FC_SLANT, FC_SLANT_ROMAN) == FC_SLANT_ROMAN;
    };
    // Regular: the face nearest to regular weight; bold: the lightest face at least bold.
    auto pick = [&](const std::string& family) -> std::optional<FontFiles> {
        FontFiles files;
        files.family = family;
        int regularWeight = 0, boldWeight = 0;
        for (const auto& face : faces) {
            FcPattern* p = face.get();
            if (!upright(p) || !HasFamily(p, family)) continue;
            const std::string file = StringOf(p, FC_FILE);
            if (file.empty()) continue;
            const int weight = IntOf(p, FC_WEIGHT, FC_WEIGHT_REGULAR);
            const int index = IntOf(p, FC_INDEX, 0);
            // With weights 50, 100 and 200 around a regular of 80, the distances are 30, 20 and
            // 120, so 100 wins. On a tie the face listed first stays.
            if (files.regular.empty() || std::abs(weight - FC_WEIGHT_REGULAR) <
                                             std::abs(regularWeight - FC_WEIGHT_REGULAR)) {
                files.regular = file;
                files.regularIndex = index;
                regularWeight = weight;
            }
            // Independent of the choice above: in a family that has only bold faces, the same file
            // can serve as both regular and bold.
            if (weight >= FC_WEIGHT_BOLD && (files.bold.empty() || weight < boldWeight)) {
                files.bold = file;
                files.boldIndex = index;
                boldWeight = weight;
            }
        }
        // Reached when the family is not installed or has no upright face with a file.
        if (files.regular.empty()) return std::nullopt;
        return files;
    };
    std::optional<FontFiles> chosen;
    for (const char* family : {"IPAexGothic", "Noto Sans CJK JP"})
        if (!chosen) chosen = pick(family);
    // The covering face only names the family; pick then chooses among all of that family's
    // upright faces. If it finds none, the search goes on with the next face.
    for (const auto& face : faces)
        if (!chosen && upright(face.get()) && CoversJapanese(face.get()))
            chosen = pick(StringOf(face.get(), FC_FAMILY));
    // Leaves both when nothing was found and when the family brought its own bold.
    if (!chosen || !chosen->bold.empty()) return chosen;
    // A family without bold (IPAexGothic has none) takes the bold of another Japanese family:
    // SDL_ttf's emboldening thins strokes such as "ー" into hairlines.
    for (const char* family : {"Noto Sans CJK JP", "IPAGothic"})
        if (auto other = pick(family); other && !other->bold.empty()) {
            // Only the bold file and its index are borrowed; the regular face and the family name
            // stay.
            chosen->bold = other->bold;
            chosen->boldIndex = other->boldIndex;
            break;
        }
    return chosen;
}
#endif

// If SDL_ttf fails to start, no lookup is launched: `finding_` stays invalid, Files keeps
// answering nullopt and Get returns nullptr.
FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) {
        LogError(std::string("text cannot be drawn: SDL_ttf failed to start: ") + TTF_GetError());
        return;
    }
    ttfReady_ = true;
    // FindFonts uses a private fontconfig configuration only: safe beside the main thread.
#ifdef __EMSCRIPTEN__
    finding_ = std::async(std::launch::deferred, FindFonts);  // no threads; a file name only
#else
    finding_ = std::async(std::launch::async, FindFonts);
#endif
}

const std::optional<FontFiles>& FontLibrary::Files() {
    if (finding_.valid()) {
        // Blocks until the lookup is done. get() leaves the future invalid, so this block runs
        // once and a missing font is logged once.
        files_ = finding_.get();
#ifndef __EMSCRIPTEN__
        if (!files_)
            LogError(
                "text cannot be drawn: no font covering Japanese was found through fontconfig "
                "(install fonts-ipaexfont-gothic)");
#endif
    }
    return files_;
}

FontLibrary::~FontLibrary() {
    // The lookup may still be running if no text was ever asked for. Fonts must be closed before
    // TTF_Quit shuts the library down.
    if (finding_.valid()) finding_.wait();
    for (Face& face : faces_)
        if (face.font) TTF_CloseFont(face.font);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontLibrary::Get(int pixels, bool bold) {
    if (!Files()) return nullptr;
    pixels = std::clamp(pixels, 1, 512);
    Face& face = faces_[bold ? 1 : 0];
    if (face.font) {
        // The size is set only when it differs. If that fails, `pixels` keeps its old value, so
        // the next call tries again.
        if (face.pixels != pixels && TTF_SetFontSize(face.font, pixels) != 0) return nullptr;
        face.pixels = pixels;
        return face.font;
    }
    const bool realBold = bold && !files_->bold.empty();
    const std::filesystem::path& file = realBold ? files_->bold : files_->regular;
    const long index = realBold ? files_->boldIndex : files_->regularIndex;
    face.font = TTF_OpenFontIndex(file.c_str(), pixels, index);
    if (!face.font) {
        // One flag for both faces: a failed open is tried again at each call but logged only the
        // first time.
        if (!loggedOpenFailure_)
            LogError("cannot open the font " + file.string() + ": " + TTF_GetError());
        loggedOpenFailure_ = true;
        return nullptr;
    }
    // Emboldening is set once, at opening, and only when the regular file stands in for a missing
    // bold.
    if (bold && !realBold) TTF_SetFontStyle(face.font, TTF_STYLE_BOLD);
    face.pixels = pixels;
    return face.font;
}

}  // namespace star::sdl
