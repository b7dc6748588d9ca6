// privacy_policy_controller.h — the privacy policy the game ships, shown in the game when the
// device cannot open the policy's web page (no browser, no network).
//
// Index
//   PrivacyPolicyController  script of "Prefabs/Popup/Popup_PrivacyPolicy": the policy in the
//                            device's language, a close button
#pragma once

#include "engine/component.h"

namespace star::game {

class PrivacyPolicyController : public Component {
  public:
    static constexpr const char* japaneseTitle = "プライバシーポリシー";
    static constexpr const char* englishTitle = "Privacy Policy";
    static constexpr const char* japaneseText =
        "このゲームが保存するのは、遊びの進み具合（拾ったアイテム、解いた謎、設定）だけです。"
        "保存先はこの端末の中のファイル prefs.sqlite3 で、遊んだ記録 analytics.jsonl も同じ"
        "場所に書かれます。\n\n"
        "このゲームは、保存したものも端末の情報も、どこへも送りません。広告と通知はこの版では"
        "見本で、通信はしません。\n\n"
        "タイトル画面から新しく始めると、保存したデータはすべて消えます。";
    static constexpr const char* englishText =
        "This game stores only your progress: the items you found, the puzzles you solved and "
        "your settings. They are kept on this device in the file prefs.sqlite3, and a record of "
        "play, analytics.jsonl, is written beside it.\n\n"
        "This game sends nothing anywhere: neither what it stores nor anything about your "
        "device. In this build the ads and notifications are samples that use no network.\n\n"
        "Starting a new game from the title erases everything stored.";

    // The policy goes up at once, so the popup never shows the template's words.
    void Awake() override;
    // Bound to "ButtonClose".
    void OnClickButtonClose();
};

}  // namespace star::game
