/*
 * Loads an SVG file, draws its shapes with nanosvg and its text with SDL_ttf, and returns the
 * result as one ARGB8888 surface of the requested pixel size. Load does the work that does not
 * depend on size: it parses the XML, works out which user-space rectangle the picture shows,
 * rewrites the root and the gradients to suit nanosvg, and gathers the text. Rasterise can then be
 * called for one size after another; it prints the XML document at that size, has the shapes
 * drawn, and lays the text on top. The visible rectangle found in Load links both halves, since it
 * becomes the printed viewBox and also maps text positions to pixels.
 */
#include "engine/backend/sdl_svg.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <tinyxml2.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/backend/sdl_fonts.h"
#include "engine/files.h"
#include "engine/sprite.h"

namespace star::sdl {
namespace {

// How far along the spare room the viewBox sits (0, 0.5, 1) for "xMidYMax" and the like.
float AlignOf(std::string_view spec, std::string_view axis) {
    // With "xMidYMax", axis "Y" gives 1 and axis "x" gives 0.5. An empty spec also gives 0.5,
    // which matches SVG's default of xMidYMid.
    if (spec.find(std::string(axis) + "Min") != std::string_view::npos) return 0;
    if (spec.find(std::string(axis) + "Max") != std::string_view::npos) return 1;
    return 0.5f;
}

// nanosvg reads a bounding-box gradient's plain numbers ("0", "1") as user units, so the
// gradient shrinks to a pixel; written as percentages they mean what the SVG says.
void NormaliseGradientUnits(tinyxml2::XMLElement& element) {
    const std::string_view name = element.Name();
    const bool linear = name == "linearGradient", radial = name == "radialGradient";
    const char* units = element.Attribute("gradientUnits");
    // SVG takes a missing gradientUnits as objectBoundingBox, so only an explicit userSpaceOnUse
    // leaves the numbers alone.
    if ((linear || radial) && !(units && std::string_view(units) == "userSpaceOnUse")) {
        static const char* const kLinear[] = {"x1", "y1", "x2", "y2"};
        static const char* const kRadial[] = {"cx", "cy", "r", "fx", "fy"};
        for (const char* attr :
             linear ? std::vector<const char*>(std::begin(kLinear), std::end(kLinear))
                    : std::vector<const char*>(std::begin(kRadial), std::end(kRadial))) {
            const char* value = element.Attribute(attr);
            if (!value) continue;
            char* end = nullptr;
            const double v = std::strtod(value, &end);
            if (end == value) continue;
            while (*end == ' ') ++end;
            if (*end) continue;  // already "50%" or another unit
            char percent[32];
            // "0.5" becomes "50%". A value already rewritten stops at the unit check above, so a
            // second pass would change nothing.
            std::snprintf(percent, sizeof percent, "%g%%", v * 100);
            element.SetAttribute(attr, percent);
        }
    }
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        NormaliseGradientUnits(*child);
}

// The root holds one <rect> with only a plain fill, exactly over the viewBox.
bool IsFlat(const tinyxml2::XMLElement& root, const float vb[4]) {
    const tinyxml2::XMLElement* only = root.FirstChildElement();
    if (!only || only->NextSiblingElement() || std::string_view(only->Name()) != "rect")
        return false;
    for (const tinyxml2::XMLAttribute* a = root.FirstAttribute(); a; a = a->Next()) {
        const std::string_view n = a->Name();
        if (n != "xmlns" && n != "width" && n != "height" && n != "viewBox" &&
            n != "preserveAspectRatio" && n != "version")
            return false;
    }
    // A rect without a width or height keeps -1 and so fails the coverage test against a viewBox
    // of positive size.
    float x = 0, y = 0, w = -1, h = -1;
    for (const tinyxml2::XMLAttribute* a = only->FirstAttribute(); a; a = a->Next()) {
        const std::string_view n = a->Name();
        if (n == "x")
            x = a->FloatValue();
        else if (n == "y")
            y = a->FloatValue();
        else if (n == "width")
            w = a->FloatValue();
        else if (n == "height")
            h = a->FloatValue();
        else if (n == "fill") {
            const std::string_view v = a->Value();
            // Takes only "#rgb" and "#rrggbb", which carry no alpha; named colours and url() fills
            // are refused.
            if (!v.starts_with('#') || (v.size() != 4 && v.size() != 7)) return false;
        } else
            return false;
    }
    return x <= vb[0] && y <= vb[1] && x + w >= vb[0] + vb[2] && y + h >= vb[1] + vb[3];
}

}  // namespace

SvgDocument::SvgDocument() : doc_(std::make_unique<tinyxml2::XMLDocument>()) {}
// Defined where XMLDocument is a complete type, which unique_ptr needs in order to delete it.
SvgDocument::~SvgDocument() = default;

// On failure returns nullptr with the reason in `error`.
std::unique_ptr<SvgDocument> SvgDocument::Load(const std::filesystem::path& file,
                                               std::string& error) {
    std::string why;
    const std::optional<std::string> data = ReadRegularFile(file, kMaxTextFileBytes, why);
    if (!data) {
        error = "it " + why;
        return nullptr;
    }
    std::unique_ptr<SvgDocument> svg(new SvgDocument());
    if (svg->doc_->Parse(data->data(), data->size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("not valid XML: ") + svg->doc_->ErrorStr();
        return nullptr;
    }
    tinyxml2::XMLElement* root = svg->doc_->RootElement();
    if (!root || std::string_view(root->Name()) != "svg") {
        error = "the root element is not <svg>";
        return nullptr;
    }
    float vb[4] = {};
    const bool hasViewBox = ParseSvgViewBox(root->Attribute("viewBox"), vb);
    float w = 0, h = 0;
    // When either side cannot be read, both are taken from the viewBox, so the two always come
    // from the same source.
    if (!ParseSvgSide(root->Attribute("width"), w) || !ParseSvgSide(root->Attribute("height"), h)) {
        if (!hasViewBox) {
            error = "no width and height (nor a viewBox)";
            return nullptr;
        }
        w = vb[2];
        h = vb[3];
    }
    if (!hasViewBox) {
        vb[0] = vb[1] = 0;
        vb[2] = w;
        vb[3] = h;
    }
    // The user-space rectangle the viewport shows, so that the picture can be stretched to
    // any pixel size with preserveAspectRatio="none" and still look as its author meant.
    const std::string par =
        root->Attribute("preserveAspectRatio") ? root->Attribute("preserveAspectRatio") : "";
    if (par.find("none") != std::string::npos) {
        svg->visX_ = vb[0];
        svg->visY_ = vb[1];
        svg->visW_ = vb[2];
        svg->visH_ = vb[3];
    } else {
        const bool slice = par.find("slice") != std::string::npos;
        // Meet takes the smaller scale and shows spare room; slice takes the larger and crops. For
        // a 200 × 100 picture with viewBox "0 0 100 100", meet gives s = 1 and a visible 200 × 100
        // starting at x = -50, while slice gives s = 2 and a visible 100 × 50 starting at y = 25.
        const float s = slice ? std::fmax(w / vb[2], h / vb[3]) : std::fmin(w / vb[2], h / vb[3]);
        svg->visW_ = w / s;
        svg->visH_ = h / s;
        svg->visX_ = vb[0] - (svg->visW_ - vb[2]) * AlignOf(par, "x");
        svg->visY_ = vb[1] - (svg->visH_ - vb[3]) * AlignOf(par, "Y");
    }
    char box[128];
    std::snprintf(box, sizeof box, "%g %g %g %g", svg->visX_, svg->visY_, svg->visW_, svg->visH_);
    root->SetAttribute("viewBox", box);
    root->SetAttribute("preserveAspectRatio", "none");
    NormaliseGradientUnits(*root);
    svg->texts_ = ParseSvgText(*root, svg->rotatedText_);
    svg->flat_ = IsFlat(*root, vb);
    return svg;
}

SurfacePtr SvgDocument::Rasterise(int w, int h, FontLibrary& fonts, std::string& error) {
    SurfacePtr raster = RasteriseShapes(w, h, error);
    if (raster && !texts_.empty()) DrawText(*raster, fonts);
    return raster;
}

// Writes the size into the shared XML document before printing it, so calls on one SvgDocument
// must not overlap.
SurfacePtr SvgDocument::RasteriseShapes(int w, int h, std::string& error) {
    tinyxml2::XMLElement* root = doc_->RootElement();
    // With the root's own size equal to the requested one and preserveAspectRatio "none", the
    // viewBox fills the raster exactly, even when the proportions differ.
    root->SetAttribute("width", w);
    root->SetAttribute("height", h);
    tinyxml2::XMLPrinter printer(nullptr, true);
    doc_->Print(&printer);
    // CStrSize counts the terminating null, which is not part of the XML. The stream reads the
    // printer's buffer without copying it, so `printer` must live until the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(printer.CStr(), printer.CStrSize() - 1);
    SurfacePtr raster(rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr);
    if (rw) SDL_RWclose(rw);
    if (!raster) {
        error = std::string("nanosvg cannot draw it: ") + IMG_GetError();
        return nullptr;
    }
    raster = ToArgb(std::move(raster));
    if (!raster) {
        error = std::string("out of memory: ") + SDL_GetError();
        return nullptr;
    }
    return raster;
}

void SvgDocument::DrawText(SDL_Surface& target, FontLibrary& fonts) const {
    const float pxX = target.w / visW_, pxY = target.h / visH_;
    auto toPixels = [&](Vec2 user) { return Vec2{(user.x - visX_) * pxX, (user.y - visY_) * pxY}; };
    for (const SvgText& text : texts_) {
        const Affine& m = text.transform;
        // The lengths of the transform's two axes give the scale whatever its rotation.
        const float unitX = std::hypot(m.a, m.b) * pxX;  // pixels per unit of the text
        const float unitY = std::hypot(m.c, m.d) * pxY;
        if (unitX <= 0 || unitY <= 0) continue;
        // Fonts are sized by height alone and the width is corrected afterwards. With unitX 3 and
        // unitY 2, a run of size 20 is set at 40 px, and a measured width of 100 becomes 150.
        const float stretch = unitX / unitY;
        Vec2 pen{0, 0};
        for (const SvgChunk& chunk : text.chunks) {
            const Vec2 at{chunk.x.value_or(pen.x) + chunk.dx, chunk.y.value_or(pen.y) + chunk.dy};
            struct Piece {
                int px;  // the run's font size (the library's face is resized per run)
                const SvgRun* run;
                int width;
            };
            // Every run is measured before any is drawn, because the anchor shifts the whole chunk
            // by a share of its total width: an anchor of 0.5 and a total of 150 put the start 75
            // pixels left of the anchor point.
            std::vector<Piece> pieces;
            float total = 0;
            for (const SvgRun& run : chunk.runs) {
                const int px = static_cast<int>(std::lround(run.size * unitY));
                TTF_Font* font = px >= 1 ? fonts.Get(px, run.bold) : nullptr;
                int w = 0, h = 0;
                if (!font || TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) continue;
                const int width = static_cast<int>(std::lround(w * stretch));
                pieces.push_back({px, &run, width});
                total += width;
            }
            const Vec2 anchor = toPixels(m.Apply(at));
            float x = anchor.x - chunk.anchor * total;
            for (const Piece& p : pieces) {
                // Fetched again because measuring the later runs may have left the face at another
                // size.
                TTF_Font* font = fonts.Get(p.px, p.run->bold);
                if (!font) continue;
                const Color& c = p.run->fill;
                const SDL_Color fg{static_cast<Uint8>(std::lround(c.r * 255)),
                                   static_cast<Uint8>(std::lround(c.g * 255)),
                                   static_cast<Uint8>(std::lround(c.b * 255)), 255};
                SurfacePtr glyphs =
                    ToArgb(SurfacePtr(TTF_RenderUTF8_Blended(font, p.run->text.c_str(), fg)));
                // If the stretch fails, the glyphs are drawn at their natural width, but the pen
                // still advances by the planned one.
                if (glyphs && p.width != glyphs->w && p.width > 0) {
                    SurfacePtr stretched = MakeArgbSurface(p.width, glyphs->h);
                    if (stretched &&
                        SDL_SoftStretchLinear(glyphs.get(), nullptr, stretched.get(), nullptr) == 0)
                        glyphs = std::move(stretched);
                }
                if (glyphs) {
                    // The anchor's y is the baseline, while the glyph surface starts one ascent
                    // above it.
                    const int top = static_cast<int>(std::lround(anchor.y)) - TTF_FontAscent(font);
                    // The glyphs are rendered fully opaque, so the fill's alpha is applied once,
                    // here.
                    BlendOver(*glyphs, target, static_cast<int>(std::lround(x)), top, c.a);
                }
                x += p.width;
            }
            // A following chunk without x starts where this one ended, in the text's units.
            pen = {at.x + (1 - chunk.anchor) * total / unitX, at.y};
        }
    }
}

}  // namespace star::sdl
