// sdl_svg.h — SVG pictures rasterised at any pixel size, their writing included
// (engine-internal).
//
// Index
//   SvgRun       a stretch of writing in one style
//   SvgChunk     runs laid out from one anchor point (a <text>, or a <tspan> with x or y)
//   SvgText      one <text> element: its chunks and its transform to the picture's user space
//   ParseSvgText collects every drawn <text> of a document (styles and transforms inherited)
//   SvgDocument  one SVG file: nanosvg (through SDL2_image) draws the shapes at exactly the
//                asked size, SDL_ttf draws the <text> elements on top (nanosvg skips them)
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl_surface.h"
#include "engine/math.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace star::sdl {

class FontLibrary;

// Writing in one style. `size` is the font size in the text's own units.
struct SvgRun {
    std::string text;
    float size = 16;
    Color fill = Color::Black();
    bool bold = false;
};

// Runs drawn one after another from a start point. A missing x or y continues from where the
// previous chunk ended; dx/dy shift the start. `anchor`: 0 start, 0.5 middle, 1 end.
struct SvgChunk {
    std::optional<float> x, y;
    float dx = 0, dy = 0;
    float anchor = 0;
    std::vector<SvgRun> runs;
};

// One <text> element. `transform` maps its coordinates into the root's user space.
struct SvgText {
    Affine transform;
    std::vector<SvgChunk> chunks;
};

// Every visible <text> below `root`, in document order. `rotated` is set when some text
// carries a rotation or skew (it is drawn upright at its place).
std::vector<SvgText> ParseSvgText(const tinyxml2::XMLElement& root, bool& rotated);

class SvgDocument {
  public:
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    // Reads and parses the file; nullptr with `error` set when it is not a readable SVG.
    static std::unique_ptr<SvgDocument> Load(const std::filesystem::path& file, std::string& error);

    // The picture at exactly w × h pixels (stretched when the aspect differs from its own),
    // ARGB8888, writing drawn. nullptr with `error` set when nanosvg cannot draw it.
    SurfacePtr Rasterise(int w, int h, FontLibrary& fonts, std::string& error);
    // The same in two steps: the shapes (safe on a worker thread, one thread per document at
    // a time), then the writing over them (fonts: the main thread only).
    SurfacePtr RasteriseShapes(int w, int h, std::string& error);
    void DrawText(SDL_Surface& target, FontLibrary& fonts) const;

    const std::vector<SvgText>& texts() const { return texts_; }
    // One plain-filled rectangle over the whole picture: the same colour at any size, so a
    // few pixels scaled by the canvas draw it as well as a full-size raster.
    bool flat() const { return flat_; }
    bool rotatedText() const { return rotatedText_; }

  private:
    SvgDocument();

    std::unique_ptr<tinyxml2::XMLDocument> doc_;
    // The user-space rectangle the picture shows (viewBox and preserveAspectRatio resolved).
    float visX_ = 0, visY_ = 0, visW_ = 1, visH_ = 1;
    std::vector<SvgText> texts_;
    bool rotatedText_ = false;
    bool flat_ = false;
};

}  // namespace star::sdl
