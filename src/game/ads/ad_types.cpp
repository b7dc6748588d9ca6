#include "game/ads/ad_types.h"

#include "engine/registry.h"
#include "game/ads/ad_controller.h"
#include "game/ads/video_script.h"
#include "game/hints/no_movie_controller.h"
#include "game/hints/show_movie_controller.h"

namespace star::game {

void RegisterAdTypes(ComponentRegistry& r) {
    r.Register<AdController>("AdController");
    r.Register<VideoScript>("VideoScript");
    r.Register<ShowMovieController>("ShowMovieController")
        .Method("OnClickShow", &ShowMovieController::OnClickShow)
        .Method("Hide", &ShowMovieController::Hide)
        .Method("View", &ShowMovieController::View);
    r.Register<NoMovieController>("NoMovieController")
        .Method("Hide", &NoMovieController::Hide)
        .Method("View", &NoMovieController::View);
}

void ResetAdState() {
    AdController::Reset();
    ShowMovieController::Reset();
    NoMovieController::Reset();
}

}  // namespace star::game
