// hint_setting.h — the texts of the hint screen: three hints of rising strength per stage.
//
// Index
//   HintSettingBase  one stage's record: first hint, second hint, answer
//   HintSetting      the catalogue component on the hint screen's node "HintSetting"; two fixed
//                    tables (Japanese, and English for every other language) keyed by stage 1–22
#pragma once

#include <map>
#include <string>

#include "engine/component.h"

namespace star::game {

// One stage's hints. The caller owns its copy; the catalogue never hands out its tables.
struct HintSettingBase {
    std::string hintFirst;
    std::string hintSecond;
    std::string answer;
    bool operator==(const HintSettingBase&) const = default;
};

class HintSetting : public Component {
  public:
    using Table = std::map<int, HintSettingBase>;
    static constexpr int firstHintId = 1;
    static constexpr int lastHintId = 22;

    // The Japanese texts and the English ones, built once on first use and never changed.
    static const Table& hintSetting();
    static const Table& hintSetting_Overseas();

    // A fresh copy of stage `hintID`'s record in the game's language (read on every call).
    // An id outside 1–22 yields an empty record and a log line.
    HintSettingBase GetHintData(int hintID) const;
};

}  // namespace star::game
