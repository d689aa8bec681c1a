/*
 * Asks the platform for the advertising identifier and falls back on the device identifier when
 * the request is refused or the answer is empty. The task form wraps the callback form in a
 * completion source, which the answer and a cancellation both try to settle.
 */
#include "VorbelSDK.Runtime/Service/DeviceUniqueIdentifier.h"

#include <memory>

#include "platform/core/TaskCompletionSource.h"
#include "platform/device/DeviceFacts.h"

namespace VorbelGames {

void DeviceUniqueIdentifier::GetUniqueIdentifier(std::function<void(const std::string&)> callback) {
    std::shared_ptr<platform::DeviceFacts> device = platform::Device::CurrentShared();
    // The lambda holds the device, so it is still there for the fallback when the answer comes
    // late.
    const bool accepted = device->RequestAdvertisingIdentifierAsync(
        [device, callback](const std::string& advertisingId, bool, const std::string&) {
            callback(advertisingId.empty() ? device->DeviceUniqueIdentifier() : advertisingId);
        });
    if (!accepted) callback(device->DeviceUniqueIdentifier());
}

platform::Task<std::string> DeviceUniqueIdentifier::GetUniqueIdentifierAsync(
    platform::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto source = std::make_shared<platform::TaskCompletionSource<std::string>>();
    // A cancelled wait resumes on the next frame, as every wait of the main loop does, so that
    // whoever cancels (a destructor, say) is never re-entered.
    platform::Subscription onCancel = token.Register([source] {
        platform::MainLoop* loop = platform::MainLoop::TryCurrent();
        // Without a main loop there is no next frame to wait for, so the wait is cancelled at
        // once.
        if (!loop) {
            source->TrySetCanceled();
            return;
        }
        const auto cancel = [source] { source->TrySetCanceled(); };
        loop->GetScheduler().Post(cancel, cancel);
    });
    // The callback runs inside this call when the request is refused; the source then holds the
    // result before it is awaited.
    GetUniqueIdentifier([source](const std::string& id) { source->TrySetResult(id); });
    platform::Task<std::string> answer = source->GetTask();
    std::string id = co_await answer;
    co_return id;
}

}  // namespace VorbelGames
