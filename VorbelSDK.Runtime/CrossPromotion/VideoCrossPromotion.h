#pragma once
// A looping video of one of the maker's apps: the spread list's first app with a video, its name
// as title, the whole view a button to its link. The clip is downloaded once into the cache
// ("{name}.mp4") and plays only once the player has played long enough (the connector's
// CanPlayVideoPromotion); it fades in when it starts and out when it stops.
#include <functional>
#include <memory>
#include <optional>

#include "VorbelSDK.Runtime/CrossPromotion/CampaignSpread.h"
#include "VorbelSDK.Runtime/CrossPromotion/CrossPromotionBase.h"
#include "VorbelSDK.Runtime/Server/ServerRecords.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/uitween/NodeTweens.h"
#include "platform/video/VideoPlayer.h"

namespace VorbelGames {

class VideoCrossPromotion : public CrossPromotionBase {
public:
    static constexpr int VIDEO_WIDTH = 191;
    static constexpr int VIDEO_HEIGHT = 255;
    static constexpr const char* LOADED_FROM_CACHE = "이미 다운로드한 비디오를 불러옴";
    // The canvas group's fades in and out, on game time.
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr const char* NOT_ENOUGH_PLAY_TIME =
        "동영상 프로모션을 재생 할 수 있는 플레이 시간이 안됬음.";

    struct Parts {
        platform::Node* rootObj = nullptr;
        platform::RawImage* videoImage = nullptr;
        platform::Button* button = nullptr;
        platform::Text* titleText = nullptr;
        platform::CanvasGroup* canvasGroup = nullptr;
    };
    explicit VideoCrossPromotion(Parts parts)
        : rootObj(parts.rootObj),
          videoImage(parts.videoImage),
          button(parts.button),
          titleText(parts.titleText),
          canvasGroup(parts.canvasGroup) {}

    platform::Node* rootObj;
    platform::RawImage* videoImage;
    platform::Button* button;
    platform::Text* titleText;
    platform::CanvasGroup* canvasGroup;
    CampaignDescriptionSpreadController campaignDescriptionSpreadController;

    // Fades out and stops the clip once it was had.
    void Stop();
    // Replaces the fade (default: the canvas group's alpha, tweened) / puts the default back. The
    // replacement is called once with the alpha to reach.
    void OverrideFadeAction(std::function<void(float)> action) {
        _hookingCanvasFadeAction = std::move(action);
    }
    void ClearFadeAction() { _hookingCanvasFadeAction = nullptr; }

    const std::optional<CampaignAppDescription>& PickedApp() const { return _pickedVideoAppsData; }
    const platform::VideoPlayer* Player() const { return _videoPlayer.get(); }
    bool IsPlaying() const { return _videoPlayer && _videoPlayer->IsPlaying(); }
    // Pictures shown since the clip started.
    int FramesShown() const { return _framesShown; }

protected:
    void Awake() override;
    void OnDisable() override;
    bool GetAppList() override;
    platform::Task<void> ShowAppList() override;

private:
    platform::Task<bool> DownloadVideo(platform::CancellationToken token);
    platform::Task<void> PlayLoop(platform::CancellationToken token);
    // `animate` false: at once (when the view wakes hidden).
    void Fade(float alpha, bool animate = true);
    void ShowFrame();

    CampaignAppList _campaignAppDescs;
    std::optional<CampaignAppDescription> _pickedVideoAppsData;
    std::function<void(float)> _hookingCanvasFadeAction;
    std::filesystem::path _loadLocalPath;
    std::unique_ptr<platform::VideoPlayer> _videoPlayer;
    std::shared_ptr<platform::Texture2D> _renderTexture;
    int _framesShown = 0;
    platform::TweenerPtr _fade;
};

}  // namespace VorbelGames
