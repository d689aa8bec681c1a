/*
 * Fills one app entry of a campaign view and opens its link on a click. SetUp stores the
 * description and shows the name, then waits for LoadIcon; the list's variant adds its own text
 * after that base step.
 */
#include "VorbelSDK.Runtime/CrossPromotion/CampaignAppElement.h"

#include "VorbelSDK.Runtime/CrossPromotion/CampaignHelper.h"
#include "VorbelSDK.Runtime/CrossPromotion/CampaignIcon.h"

namespace VorbelGames {

void CampaignAppElementBase::Awake() {
    if (button) button->onClick.AddListener([this] { OnClick(); });
    // Blank until its icon arrives.
    if (iconImage) iconImage->color = platform::Color::clear();
}

void CampaignAppElementBase::OnClick() {
    // Before SetUp the description is still empty, so an early click does nothing.
    if (!_appDescription.link.empty()) CampaignHelper::OpenLink(_appDescription.link);
}

platform::Task<void> CampaignAppElementBase::SetUp(CampaignAppDescription app) {
    _appDescription = std::move(app);
    if (appNameLabel) appNameLabel->text = _appDescription.name;
    platform::Task<void> icon = LoadIcon();
    co_await icon;
}

platform::Task<void> CampaignAppElementBase::LoadIcon() {
    auto self = shared_from_this();  // the node may go while the download runs
    platform::Task<std::shared_ptr<platform::Texture2D>> load =
        CampaignIcon::Load(_appDescription, _lifetime.Token());
    std::shared_ptr<platform::Texture2D> texture = co_await load;
    // The component may have been destroyed during the wait, so this is tested before the raw part
    // pointers are used. A null texture leaves the image clear.
    if (IsDestroyed() || !iconImage || !texture) co_return;
    iconImage->texture = std::move(texture);
    iconImage->color = platform::Color::white();
}

platform::Task<void> ScrollAppElement::SetUp(CampaignAppDescription app) {
    auto self = shared_from_this();
    platform::Task<void> base = CampaignAppElementBase::SetUp(std::move(app));
    co_await base;
    if (IsDestroyed()) co_return;
    if (descText) descText->text = _appDescription.desc;
    // Set last, so true means the icon attempt has ended too, with or without a picture.
    isLoaded = true;
}

}  // namespace VorbelGames
