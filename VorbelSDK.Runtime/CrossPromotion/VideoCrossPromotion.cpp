#include "VorbelSDK.Runtime/CrossPromotion/VideoCrossPromotion.h"

#include <system_error>

#include "VorbelSDK.Runtime/CrossPromotion/CampaignCache.h"
#include "VorbelSDK.Runtime/CrossPromotion/CampaignHelper.h"
#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "platform/core/Awaitables.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Time.h"
#include "platform/net/HttpClient.h"

namespace VorbelGames {
namespace {

using platform::PlatformLog;

bool CanPlayVideo() {
    const ServerConnector* connector = ServerConnector::Instance();
    return connector == nullptr || connector->CanPlayVideoPromotion();
}

}  // namespace

void VideoCrossPromotion::Awake() {
    Fade(0, false);
    if (rootObj) rootObj->SetActive(false);
    if (button)
        button->onClick.AddListener([this] {
            if (_pickedVideoAppsData && !_pickedVideoAppsData->link.empty())
                CampaignHelper::OpenLink(_pickedVideoAppsData->link);
        });
}

void VideoCrossPromotion::OnDisable() {
    Stop();
    CrossPromotionBase::OnDisable();
}

void VideoCrossPromotion::Stop() {
    if (_promotionState != PromotionState::ResponsePromotionData) return;
    Fade(0);
    if (_videoPlayer) _videoPlayer->Stop();
}

void VideoCrossPromotion::Fade(float alpha, bool animate) {
    if (_hookingCanvasFadeAction) {
        _hookingCanvasFadeAction(alpha);
        return;
    }
    if (!canvasGroup) return;
    if (_fade) _fade->Kill();
    _fade = nullptr;
    if (animate && canvasGroup->alpha != alpha)
        _fade = platform::DOFade(*canvasGroup, alpha, FADE_SECONDS);
    else
        canvasGroup->alpha = alpha;
}

bool VideoCrossPromotion::GetAppList() {
    ServerConnector* connector = ServerConnector::Instance();
    std::optional<CampaignAppList> list = connector ? connector->GetVideoAppsData() : std::nullopt;
    if (!CampaignHelper::NotNullAndAny(list)) {
        PlatformLog::Info(NO_APP_DATA);
        return false;
    }
    _campaignAppDescs = std::move(*list);
    return true;
}

platform::Task<void> VideoCrossPromotion::ShowAppList() {
    auto self = shared_from_this();
    const platform::CancellationToken token = RoutineToken();
    _pickedVideoAppsData =
        campaignDescriptionSpreadController.SetCampaignListBySpreadMethod(_campaignAppDescs).front();
    if (titleText) titleText->text = _pickedVideoAppsData->name;
    if (rootObj) rootObj->SetActive(true);
    _promotionState = PromotionState::RequestPromotionApps;
    platform::Task<bool> download = DownloadVideo(token);
    if (!co_await download || IsDestroyed()) co_return;

    _promotionState = PromotionState::ResponsePromotionData;
    _renderTexture = std::make_shared<platform::Texture2D>(VIDEO_WIDTH, VIDEO_HEIGHT);
    if (videoImage) {
        videoImage->color = platform::Color{1, 1, 1, 0};
        videoImage->texture = _renderTexture;
    }
    if (!CanPlayVideo()) {
        PlatformLog::Info(NOT_ENOUGH_PLAY_TIME);
        co_await platform::WaitUntil(CanPlayVideo, token);
    }
    _videoPlayer = platform::VideoPlayers::Create();
    if (!_videoPlayer->PrepareFile(_loadLocalPath, VIDEO_WIDTH, VIDEO_HEIGHT)) {
        CampaignCache::WarnOnce(_loadLocalPath.string(), "CrossPromotion: the video " +
                                                             _loadLocalPath.string() + " cannot be played (" +
                                                             _videoPlayer->Error() + "); it is dropped");
        std::error_code ec;
        std::filesystem::remove(_loadLocalPath, ec);  // the next showing downloads a good copy
        _videoPlayer.reset();
        co_return;
    }
    ShowFrame();
    Fade(1);
    _videoPlayer->Play();
    if (videoImage) videoImage->color = platform::Color::white();
    platform::Task<void> loop = PlayLoop(token);
    co_await loop;
}

platform::Task<bool> VideoCrossPromotion::DownloadVideo(platform::CancellationToken token) {
    const auto path = CampaignCache::VideoPath(_pickedVideoAppsData->name);
    if (!path) co_return false;
    std::error_code ec;
    if (std::filesystem::exists(*path, ec)) {
        PlatformLog::Info(LOADED_FROM_CACHE);
        _loadLocalPath = *path;
        co_return true;
    }
    platform::HttpClient* client = platform::HttpClient::TryCurrent();
    if (!client) {
        PlatformLog::Warning("CrossPromotion: no HTTP client to fetch " + _pickedVideoAppsData->videoUrl);
        co_return false;
    }
    platform::HttpRequest request = platform::HttpRequest::Get(_pickedVideoAppsData->videoUrl);
    request.maxResponseBytes = static_cast<size_t>(CampaignCache::MAX_VIDEO_FILE_BYTES);
    platform::Task<platform::HttpResponse> fetch = client->SendAsync(std::move(request), token);
    const platform::HttpResponse response = co_await fetch;
    if (!response.IsSuccess()) {
        PlatformLog::Warning(response.error);
        co_return false;
    }
    if (!CampaignCache::WriteFile(*path, response.body)) co_return false;
    _loadLocalPath = *path;
    co_return true;
}

platform::Task<void> VideoCrossPromotion::PlayLoop(platform::CancellationToken token) {
    auto self = shared_from_this();
    while (!IsDestroyed() && _videoPlayer && _videoPlayer->IsPlaying()) {
        co_await platform::NextFrame(token);
        if (IsDestroyed() || !_videoPlayer) co_return;
        if (_videoPlayer->Advance(platform::Time::unscaledDeltaTime())) ShowFrame();
    }
    if (_videoPlayer && !_videoPlayer->Error().empty())
        CampaignCache::WarnOnce(_loadLocalPath.string() + "#play",
                                "CrossPromotion: the video stopped: " + _videoPlayer->Error());
}

void VideoCrossPromotion::ShowFrame() {
    const platform::RgbaImage& picture = _videoPlayer->CurrentFrame();
    if (!_renderTexture || picture.width != _renderTexture->width || picture.height != _renderTexture->height)
        return;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * static_cast<size_t>(picture.width) +
                                              static_cast<size_t>(x)) *
                                             4];
            _renderTexture->SetPixel(x, picture.height - 1 - y,
                                     platform::Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1});
        }
    }
    ++_renderTexture->version;
    ++_framesShown;
}

}  // namespace VorbelGames
